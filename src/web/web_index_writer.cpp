#include "web/web_index_writer.h"

#include "entries/entry_text.h"
#include "filing/filed_index.h"
#include "filing/index_words.h"
#include "html/living_persons.h"
#include "html/web_index.h"

namespace torv {
namespace {

// Takes the entries; writes the folder when the report is complete. Lines and pages are the
// text report's, which the web index does not hold.
class WebIndexWriter : public PageWriter, public EntrySink {
 public:
  WebIndexWriter(std::unique_ptr<FolderOutput> folder, std::unique_ptr<IndexFiler> filer,
                 WebIndexSettings settings, bool name_order)
      : folder_(std::move(folder)),
        filer_(std::move(filer)),
        settings_(std::move(settings)),
        name_order_(name_order) {}

  // Each entry is kept as the filer and the pages take it, never whole: the largest index must
  // fit in a small memory.
  void Add(BookEntry entry) override {
    FilingEntry filing = FilingEntryOf(entry);
    WebPerson person = WebPersonOf(entry);
    // A person who may be living is filed by what the line shows: a see line under a woman's
    // own or an earlier husband's surname, or a place among the others by the hidden given
    // names or birth date, would tell what the line keeps back.
    ShownPerson shown =
        ShowPerson(settings_.living, person.life, filing.given_names, settings_.today);
    if (shown.living) {
      filing.given_names = std::move(shown.given_names);
      filing.birth_year = 0;
      filing.birth_month_day = 0;
      filing.birth_surname.clear();
      filing.married_surnames.clear();
    }
    filing_.push_back(std::move(filing));
    persons_.push_back(std::move(person));
  }

  void Begin(std::string&) override {}
  void Line(std::string_view, std::string&) override {}
  void Eject(std::string_view, std::string&) override {}
  void PageEnd(std::string&) override {}
  bool KeepsAnUnfinishedReport() const override { return false; }
  std::optional<int> PagesMade() const override { return pages_made_; }

  Status Finish(std::string&) override {
    FiledIndex filed = filer_->File(filing_, name_order_);
    std::vector<FilingEntry>().swap(filing_);
    int pages = 0;
    Status written = WriteWebIndex(filed, persons_, settings_,
                                   [&](std::string_view name, std::string_view bytes) {
                                     pages += name.ends_with(".html");
                                     return folder_->Write(name, bytes);
                                   });
    if (written.ok()) written = folder_->Commit();
    if (!written.ok()) return written;
    pages_made_ = pages;
    return Status::Ok();
  }

 private:
  std::unique_ptr<FolderOutput> folder_;
  std::unique_ptr<IndexFiler> filer_;
  WebIndexSettings settings_;
  bool name_order_;
  std::vector<FilingEntry> filing_;
  std::vector<WebPerson> persons_;
  std::optional<int> pages_made_;
};

// The headnote's sentences on how the names are filed, as the book has them.
std::vector<std::string> FilingNotes(const FilingChoice& choice) {
  std::vector<std::string> notes;
  if (choice.mode == FilingMode::kLetterByLetter) notes.emplace_back(Word(IndexWord::kLetterNote));
  if (choice.mac) notes.emplace_back(Word(IndexWord::kMacNote));
  if (choice.particles == ParticlePlace::kAfter) {
    notes.emplace_back(Word(IndexWord::kParticlesNote));
  }
  return notes;
}

}  // namespace

Status MakeWebIndexWriter(const WebSetup& setup, RunWriters* out) {
  std::unique_ptr<IndexFiler> filer;
  if (Status made = IndexFiler::Make(setup.filing, &filer); !made.ok()) return made;
  WebIndexSettings settings = setup.settings;
  settings.filing_notes = FilingNotes(setup.filing);
  std::unique_ptr<FolderOutput> folder;
  if (Status made = setup.files->CreateFolderOutput(
          setup.target, {.name = kWebMarkerName, .text = kWebMarkerText}, &folder);
      !made.ok()) {
    return made;
  }
  auto writer = std::make_unique<WebIndexWriter>(std::move(folder), std::move(filer),
                                                 std::move(settings), setup.name_order);
  out->entries = writer.get();
  out->pages = std::move(writer);
  return Status::Ok();
}

}  // namespace torv
