/*
 * Turns a print run's setup into a WebSetup and has the web module make the writers from it. The
 * headnote, title, locale and day are settled here and passed on as values.
 */
#include "output/web_pages.h"

#include "entries/entry_text.h"
#include "output/headnote_file.h"
#include "output/web_writers.h"
#include "platform/calendar_day.h"
#include "platform/collation_locale.h"
#include "program_version.h"
#include "session/report_types.h"

namespace torv {

Status MakeWebPages(const WriterSetup& setup, RunWriters* out) {
  if (!setup.context.web) return Status::Invalid("the run was not asked for web pages");
  const WebChoice& choice = *setup.context.web;
  WebSetup web{.files = &setup.context.files,
               .target = setup.destination.target,
               .filing = choice.settings.filing,
               .settings = {},
               .name_order = setup.name_order};
  // Read before the module is asked for, so a headnote that fails ends the run with its own
  // message.
  if (Status read = ReadHeadnote(setup.context.files, choice.settings, &web.settings.headnote);
      !read.ok()) {
    return read;
  }
  // Set before the page settings copy it below, so that filing and pages share one locale.
  web.filing.locale = CollationLocale();
  web.settings.title = choice.settings.title ? *choice.settings.title : EntryText(setup.title);
  web.settings.report_name = std::string(ReportTypeName(setup.report_type));
  web.settings.living = choice.living;
  web.settings.today = Today();
  web.settings.locale = web.filing.locale;
  web.settings.generator = std::string("torvridx ") + kProgramVersion;
  return MakeWebWriter(kWebIndexFormat, web, out);
}

}  // namespace torv
