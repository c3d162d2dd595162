/*
 * Turns a resource name into HTML shown in the view: the name is split into base and extension,
 * looked up in the main bundle, read as bytes, brought to UTF-8 and handed to ChargeHTML with its
 * folder as base. A view built from an archive goes through the same load once its name is
 * restored.
 */
#include "controls/QCWebView.h"

#include <fstream>
#include <sstream>

#include "platform/foundation/Paquet.h"

namespace {

bool EstUtf8(const std::string& s)
{
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the number of continuation bytes to expect. A Latin-1 0xE9 followed
        // by "t" announces two, "t" is not one, and the text is refused.
        const int suite = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (suite < 0 || i + suite >= s.size() + (suite == 0 ? 1 : 0)) return false;
        for (int k = 1; k <= suite; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
        i += suite + 1;
    }
    return true;
}

// The page's text: UTF-8 when it is, otherwise read as Latin-1.
std::string EnUtf8(const std::string& octets)
{
    if (EstUtf8(octets)) return octets;
    std::string r;
    for (unsigned char c : octets) {
        if (c < 0x80) {
            r += static_cast<char>(c);
        } else {
            // A Latin-1 byte is its own code point, so two bytes suffice: 0xE9 becomes 0xC3 0xA9.
            r += static_cast<char>(0xC0 | (c >> 6));
            r += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return r;
}

}  // namespace

bool fv_isLoading(const plat::web::VueWeb&)
{
    return false;
}

void QCWebView::loadDefaultDocument()
{
    std::string base = maRessource, type;
    const size_t point = maRessource.rfind('.');
    const size_t barre = maRessource.rfind('/');
    // A dot before the last slash belongs to a folder, not to an extension. "pages/aide.html"
    // gives type "html" and base "aide".
    if (point != std::string::npos && (barre == std::string::npos || point > barre)) {
        type = maRessource.substr(point + 1);
        base = maRessource.substr(0, point);
    }
    if (barre != std::string::npos) base = base.substr(barre + 1);
    const std::string chemin = base.empty() ? std::string{} : plat::Paquet::Principal().CheminRessource(base, type);
    std::string texte;
    std::string dossier;
    if (!chemin.empty()) {
        std::ifstream f(chemin, std::ios::binary);
        if (f) {
            std::ostringstream o;
            o << f.rdbuf();
            texte = EnUtf8(o.str());
            // The final slash is kept so that relative links resolve inside the folder.
            dossier = chemin.substr(0, chemin.rfind('/') + 1);
        }
    }
    // A name not found or a file that won't open arrives here with both strings empty.
    ChargeHTML(texte, dossier.empty() ? std::string{} : "file://" + dossier);
}

void QCWebView::encodeWithCoder(plat::ArchiveCles& archive) const
{
    archive.EcrisChaine("ressource", maRessource);
}

std::unique_ptr<QCWebView> QCWebView::initWithCoder(const plat::ArchiveCles& archive)
{
    auto vue = std::make_unique<QCWebView>();
    // The name must be set before the load, which reads it; a missing key gives an empty page.
    vue->maRessource = archive.LisChaine("ressource").value_or("");
    vue->loadDefaultDocument();
    vue->dessineFond_ = false;
    return vue;
}
