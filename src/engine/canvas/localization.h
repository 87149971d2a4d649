#pragma once
// Texts per language, from assets/lang/<language>.toml: lines of `key = "text"`. The engine reads these
// simple files itself; comments start with #. A term with no text in the current language shows as itself,
// with one warning per term.

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace engine {

class Localization {
public:
    /// Reads assets/lang/<language>.toml beside the executable. False, with a warning, when it is missing or
    /// a line is not understood (the good lines are kept).
    static bool LoadLanguage(const std::string& language);
    /// Takes the texts of a language from the contents of such a file.
    static bool LoadText(const std::string& language, std::string_view contents,
                         const std::string& source = "");

    /// Switches the language by name ("en" or "English (United States)", "zh" or "Chinese"), loading its file
    /// the first time.
    static void SetLanguage(const std::string& name);
    static const std::string& Language();
    static std::string Translate(std::string_view term);
    static bool Has(std::string_view term);
    /// How many terms were missing so far (each counted once).
    static int MissingCount();
};

}  // namespace engine
