#pragma once
// Percent escapes of URLs, over UTF-8.

#include <optional>
#include <string>
#include <string_view>

namespace plat {

// The text with every character that is not legal in a URL written as the
// percent escapes of its UTF-8 bytes (upper-case hexadecimal). Legal
// characters: ASCII letters and digits, - _ . ! ~ * ' ( ), the reserved
// ; / ? : @ & = + $ , and # and %. The characters of `aEchapper` are escaped
// too; those of `aLaisser` never are. A lone surrogate is written as the
// escapes of U+FFFD.
std::u16string EchappePourcent(std::u16string_view texte, std::u16string_view aLaisser, std::u16string_view aEchapper);

// The text with its percent escapes replaced by the characters they encode in
// UTF-8, except the characters of `aGarder`, whose escapes stay as they are.
// Nothing when the text holds a '%' not followed by two hexadecimal digits or
// escapes that do not form UTF-8.
std::optional<std::u16string> DesechappePourcent(std::u16string_view texte, std::u16string_view aGarder);

}  // namespace plat
