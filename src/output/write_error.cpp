/*
 * Repeats a failed write to the job's channel until it succeeds or the user presses Esc at the
 * prompt.
 */
#include "output/write_error.h"

#include "output/key_question.h"
#include "output/output_messages.h"
#include "output/page_layout.h"

namespace torv {

// True means give up here, the reverse of the Session overload.
bool AskAfterWriteError(PrintJob& job) {
  const MessageText& m = message::kErrorWriting;
  std::string text = std::string(m.text) + job.output.OutputName + std::string(message::kEllipsis);
  Key key = AskOneKey(job.session, m.column, text);
  BlankMessageLine(job.session);
  if (IsEsc(key)) {
    job.page.WriteAbandoned = true;
    return true;
  }
  ShowPrintingStatus(job);
  return false;
}

bool WriteWithRetry(PrintJob& job, std::string_view bytes) {
  OutputStream* channel = job.output.OutputChannel.get();
  // Without a channel there is no prompt, and WriteAbandoned stays unchanged.
  if (channel == nullptr) return false;
  while (!channel->Write(bytes).ok()) {
    if (AskAfterWriteError(job)) return false;
  }
  return true;
}

}  // namespace torv
