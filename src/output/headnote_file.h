// The headnote the settings name, for the book and the web index alike: the program's own, none,
// or the text of the user's file.
#pragma once

#include <optional>
#include <string>

#include "platform/file_system.h"
#include "platform/status.h"
#include "settings/book_settings.h"

namespace torv {

// nullopt for the program's own headnote, an empty text for none, else the file's text, of at
// most 64 KiB. Fails when the file cannot be read or is longer, saying so.
Status ReadHeadnote(FileSystem& files, const BookSettings& settings,
                    std::optional<std::string>* text);

}  // namespace torv
