/*
 * Reserves a local listening socket before the program's ordinary constructors run, publishes its
 * address in the environment and supplies the pages the test server answers with. The socket and
 * its port are kept in two globals: FermeEcoute and RouvreEcoute close and reopen the socket,
 * while the port stays fixed so that addresses already built from it remain valid.
 */
#include "tests/dictionaries/window/encyclopedie/ServeurEncyclopedie.h"

#include <cstdlib>

namespace encyclopedie_essai {

namespace {

// The value -1 means that no socket is open. Both globals have constant initialisers, so no later
// initialisation overwrites what ReserveServeur stores in them.
int gEcoute = -1;
int gPort = 0;

// Before every ordinary constructor of the program, the constants of the
// encyclopedia's addresses among them.
__attribute__((constructor(101))) void ReserveServeur()
{
    gEcoute = essai::OuvreEcouteLocale(&gPort);
    // Set only when the socket opened. Otherwise gEcoute stays negative and the fixture's SetUp
    // stops each test.
    if (gEcoute >= 0) ::setenv("ELVORIN_ENCYCLOPEDIE", ("127.0.0.1:" + std::to_string(gPort)).c_str(), 1);
    ::unsetenv("ELVORIN_MIROIR_ENCYCLOPEDIE");
    ::unsetenv("ELVORIN_HOTE_PRIVE");
}

// Serves for any body, the PNG included, when a type is passed.
essai::PageEssai Html(std::string corps, std::string type = "text/html; charset=UTF-8")
{
    essai::PageEssai p;
    p.corps = std::move(corps);
    p.type = std::move(type);
    return p;
}

}  // namespace

std::string PointPNG()
{
    // A red image of 4 x 4 pixels.
    static const char octets[] =
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x04\x00\x00\x00\x04\x08\x02"
        "\x00\x00\x00\x26\x93\x09\x29\x00\x00\x00\x10\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\x00\x47\x0c\xc4"
        "\x71\x00\xae\x93\x0f\xf1\xd0\x5f\x23\x9e\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";
    // The length is given because the image contains zero bytes, and the 1 taken off is the zero
    // that ends the literal.
    return std::string(octets, sizeof octets - 1);
}

int Ecoute()
{
    return gEcoute;
}
int Port()
{
    return gPort;
}
std::string Hote()
{
    // Built from the port alone, so it gives the same text while the socket is closed.
    return "127.0.0.1:" + std::to_string(gPort);
}

void FermeEcoute()
{
    if (gEcoute >= 0) ::close(gEcoute);
    // Back to -1, so that a second call does not close a descriptor that may since belong to
    // something else.
    gEcoute = -1;
}

bool RouvreEcoute()
{
    // A local copy is passed, so gPort keeps its value whatever the call writes there.
    int port = gPort;
    gEcoute = essai::OuvreEcouteLocale(&port);
    return gEcoute >= 0;
}

essai::ServeurHTTPEssai::Pages PagesEssai()
{
    essai::ServeurHTTPEssai::Pages pages;
    // The image address includes Hote(), because the port is only known at run time.
    pages["/wiki/Maison"] = Html(
        "<!DOCTYPE html><html lang=\"fr\"><head><meta charset=\"UTF-8\"/><title>Maison — Wikipédia</title></head>"
        "<body><h1>Maison</h1><p>Une <a href=\"/wiki/Habitation\">habitation</a>, voir "
        "<a href=\"#Histoire\">l’histoire</a>, le <a href=\"/wiki/Portail:Architecture\">portail</a> et "
        "<a href=\"http://exemple.invalid/\">ailleurs</a>.</p><img id=\"point\" src=\"wikipedia:" +
        Hote() +
        "/images/point.png\" alt=\"\"/>"
        "<h2 id=\"Histoire\">Histoire</h2></body></html>");
    pages["/wiki/Fichier:Chat.jpg"] = Html(
        "<html><head><title>Fichier:Chat.jpg</title></head><body><table class=\"filehistory\"><tr>"
        "<td class=\"filehistory-selected\">actuel</td><td><a href=\"//upload.wikimedia.org/wikipedia/commons/"
        "1/1a/Chat.jpg\">3 mai 2011</a></td><td><img/></td><td>800 × 600</td><td>Paul</td></tr></table>"
        "</body></html>");
    pages["/wiki/Fichier:Dessin.svg"] = Html(
        "<html><head></head><body><table><tr><td class=\"filehistory-selected\"></td><td><a href=\""
        "//upload.wikimedia.org/wikipedia/commons/a/ab/Dessin.svg\">1 juin</a></td><td></td><td>800 × 400</td>"
        "<td>Ana</td></tr></table></body></html>");
    pages["/wiki/Exclue"] = Html(
        "<html><head><title>Exclue</title></head><body><a href=\"/wiki/Portail:Pornographie\">portail</a>"
        "</body></html>");
    pages["/wiki/SansFin"] = Html("<html><head><title>Sans fin</title><body>rien</body></html>");
    // One object serves three redirects: each assignment to the map copies it, and only its header
    // is replaced in between.
    essai::PageEssai redirection = Html("");
    redirection.statut = 301;
    redirection.entetes = {"Location: /wiki/Maison"};
    pages["/wiki/Ancien"] = redirection;
    redirection.entetes = {"Location: http://127.0.0.2:" + std::to_string(gPort) + "/wiki/Maison"};
    pages["/wiki/Ailleurs"] = redirection;
    // Without a port, the address means the default HTTPS port and not this server's.
    redirection.entetes = {"Location: https://127.0.0.1/wiki/Maison"};
    pages["/wiki/Securisee"] = redirection;
    essai::PageEssai lente = Html("<html><head></head><body>tard</body></html>");
    // Well beyond the guards of 200 and 500 ms that the tests set on this page.
    lente.delai = std::chrono::seconds(3);
    pages["/wiki/Lente"] = lente;
    pages["/wiki/Latin1"] =
        Html("<html><head></head><body>\xC9t\xE9 \xE0 la maison</body></html>", "text/html; charset=ISO-8859-1");
    // A leading byte followed by a space, then an encoded surrogate, then a valid "crème" that
    // must survive both.
    pages["/wiki/Abimee"] = Html("<html><head></head><body>caf\xC3 \xED\xA0\x80 cr\xC3\xA8me</body></html>");
    pages["/wiki/Inconnu"] = Html("<html><head></head><body>Été</body></html>", "text/html; charset=x-inconnu-99");
    essai::PageEssai gateau = Html("<html><head><title>Gâteau</title></head><body>Un gâteau.</body></html>");
    gateau.entetes = {"Set-Cookie: visite=1; Path=/"};
    pages["/wiki/Gateau"] = gateau;
    essai::PageEssai coupee = Html("<html><head></head><body>debut");
    coupee.tronque = true;
    pages["/wiki/Coupee"] = coupee;
    pages["/images/point.png"] = Html(PointPNG(), "image/png");
    return pages;
}

}  // namespace encyclopedie_essai
