#pragma once
// The box-end list of the text-host protocol ("donneListePosFinBoite"),
// written by a text server and read by its client: every end of a text box
// in decimal followed by ",", with no other separator, in increasing order,
// the last one the end of the document. Ends 12, 40 and 97 are written
// "12,40,97,".

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The list of `fins` as the server sends it: each end in decimal followed by
// ",", in the order given (the server gives them increasing).
std::u16string EcrisListePosFinBoite(const std::vector<std::int32_t>& fins);

// The ends of a reply as the client keeps them: each piece before a "," is
// read as a decimal the way atoi reads it (leading blanks, a sign, the
// digits that follow; clamped to the 32-bit range) and kept when above 0,
// in order; what follows the last "," is not a piece. At most `maximum`
// ends are kept.
std::vector<std::int32_t> LisListePosFinBoite(std::u16string_view reponse, std::size_t maximum);
