#pragma once

#include <functional>
#include <random>
#include <string>

/// Names for new heroes, a surname and a given name, the given names chosen by sex (1 male, 2 female).
namespace names {
/// A random name that `taken` does not refuse, when one is found in a few tries; else the empty text.
std::string random(int sex, std::mt19937& random, const std::function<bool(const std::string&)>& taken);

/// The characters a name has, counting each Chinese character once; −1 when the text is not UTF-8.
int length(const std::string& name);
/// Whether a name has only letters, digits and Chinese characters: no blanks, no marks that the screens would
/// read as markup.
bool plain(const std::string& name);
}  // namespace names
