#pragma once
// The application's table of alert texts: indices 0 to 184 (the unlisted
// ones empty), then one empty text.

constexpr int kNbTextesAlertes = 186;
extern const char* const kTextesAlertes[kNbTextesAlertes];
