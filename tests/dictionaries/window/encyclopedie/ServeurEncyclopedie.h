#pragma once
// The program's encyclopedia server: a listening socket on 127.0.0.1 opened
// before the program's constants are built, its address given to them as the
// encyclopedia setting (ELVORIN_ENCYCLOPEDIE), and the fixture pages of our
// own that a test serves on it.

#include <string>

#include "tests/platform/net/ServeurHTTPEssai.h"

namespace encyclopedie_essai {

// The listening socket (-1 when it could not be opened) and its port.
int Ecoute();
int Port();
std::string Hote();
// Closes the socket (connections are then refused), and opens it again on
// the same port.
void FermeEcoute();
bool RouvreEcoute();

// The fixture image, a PNG of 4 x 4 pixels.
std::string PointPNG();

// The fixture pages: "/wiki/Maison" (internal, anchor, portal and outside
// links), "/wiki/Fichier:Chat.jpg" (an image description page with its
// file-history table), "/wiki/Fichier:Dessin.svg", "/wiki/Exclue" (names an
// excluded portal), "/wiki/SansFin" (no "</head>"), "/wiki/Ancien" (a
// redirect to Maison), "/wiki/Ailleurs" (a redirect to another host),
// "/wiki/Securisee" (a redirect to the HTTPS form of the host), "/wiki/Lente" (answers after 3 s), "/wiki/Latin1"
// (an ISO-8859-1 page), "/wiki/Inconnu" (an unknown charset), "/wiki/Abimee" (bytes that are not UTF-8 in a
// UTF-8 page),
// "/wiki/Gateau" (sets a cookie), "/wiki/Coupee" (a body cut short), "/images/point.png" (the image of Maison, by its
// wikipedia: address); anything else is a 404.
essai::ServeurHTTPEssai::Pages PagesEssai();

}  // namespace encyclopedie_essai
