// The query interface's usage notes of a word (InterfaceAnalex.h): the
// notes the engine's readings write as styled text, made HTML, and the
// notes part of a verb form's guide articles.

#include <memory>
#include <string>

#include "base/styled/oSTstream.h"
#include "base/text/TamponMemoire.h"
#include "dictionaries/InterfaceAnalex.h"
#include "dictionaries/ServicesArticlesDico.h"
#include "engine/words/Mot.h"
#include "engine/words/Mot_Verbe.h"

std::uint32_t InterfaceAnalex::EcrisRemarques(Mot* lecture, bdx::TamponMemoire& sortie, bool sansRegistres,
                                              std::uint8_t mode, std::uint8_t a, std::uint8_t b)
{
    if (lecture == nullptr) return 0;
    std::uint32_t n = lecture->DonneNotesDErreur(&sortie, mode);
    n += lecture->DonneNotesDUsage(&sortie, sansRegistres, mode, a, b);
    n += lecture->DonneNotesGenreNombre(&sortie);
    // The sense notes answer no count: they count once when they wrote
    // something.
    const long avant = sortie.DonnePosition();
    lecture->DonneNotesDeSens(&sortie, 0, mode, 0, 0);
    if (sortie.DonnePosition() > avant) ++n;
    return n;
}

UniChaine InterfaceAnalex::TexteStyleEnHTML(const std::string& texte)
{
    oSTstream flux(0);
    flux.Ecris(texte.c_str());
    std::unique_ptr<char[]> html(flux.CreeTexteHTML());
    if (html == nullptr) return UniChaine();
    // Articles are XML: HTML's no-break space entity is the character.
    UniChaine resultat(html.get(), UniChaine::kCodageMacRoman);
    resultat.Remplace(UniChaine("&nbsp;", UniChaine::kCodageUTF8), UniChaine("\u00a0", UniChaine::kCodageUTF8));
    return resultat;
}

namespace {

// The notes the writer puts into a buffer, as HTML into `sortie`, their
// count into `nb`; an empty text and 0 when it wrote nothing.
template <class Ecris>
void RendsRemarques(UniChaine& sortie, int* nb, Ecris ecris)
{
    bdx::TamponMemoire tampon(256);
    const std::uint32_t n = ecris(tampon);
    sortie = tampon.DonnePosition() > 0 ? InterfaceAnalex::TexteStyleEnHTML(tampon.DonneChaineC()) : UniChaine();
    if (nb != nullptr) *nb = static_cast<int>(n);
}

}  // namespace

void InterfaceAnalex::DonneRemarques(MotResultat& resultat, UniChaine& sortie, int* nb)
{
    ValideMotResultat(resultat);
    Mot* lecture = resultat.leMot;
    RendsRemarques(sortie, nb, [&](bdx::TamponMemoire& t) { return EcrisRemarques(lecture, t, false, 0, 0, 0); });
}

void InterfaceAnalex::DonneRemarquesCourtes(MotResultat& resultat, UniChaine& sortie, int* nb)
{
    ValideMotResultat(resultat);
    Mot* lecture = resultat.leMot;
    RendsRemarques(sortie, nb, [&](bdx::TamponMemoire& t) { return EcrisRemarques(lecture, t, false, 2, 0, 0); });
}

void InterfaceAnalex::DonneRemarquesVerbe(MotResultat& resultat, UniChaine& sortie, int* nb)
{
    ValideMotResultat(resultat);
    auto* verbe = dynamic_cast<Mot_Verbe*>(resultat.leMot);
    // As a verb article presents them: the type line comes with them.
    RendsRemarques(sortie, nb, [&](bdx::TamponMemoire& t) -> std::uint32_t {
        return verbe != nullptr ? verbe->DonneNotesDUsage(&t, false, 3, 0, 0) : 0;
    });
}

void InterfaceAnalex::DonneArticlesGuides(MotResultat& resultat, UniChaine& sortie, int* nb, bool a, bool b,
                                          bool avecLiens)
{
    sortie = UniChaine();
    if (nb != nullptr) *nb = 0;
    ValideMotResultat(resultat);
    Mot* lecture = resultat.leMot;
    if (lecture == nullptr || !lecture->EstFormeVerbale()) return;
    bdx::TamponMemoire tampon(256);
    const std::uint32_t n = EcrisRemarques(lecture, tampon, false, 2, a ? 1 : 0, b ? 1 : 0);
    if (nb != nullptr) *nb = static_cast<int>(n);
    if (tampon.DonnePosition() > 0) {
        std::u16string html(TexteStyleEnHTML(tampon.DonneChaineC()).Vue());
        // What opens the compact notes: the marks 0x05, spaces and no-break
        // spaces (0xCA in Mac Roman), then one bullet with its blanks.
        std::size_t i = 0;
        while (i < html.size() && (html[i] == u'\x05' || html[i] == u' ' || html[i] == u'\u00a0')) ++i;
        if (i < html.size() && html[i] == u'\u2022') {
            ++i;
            while (i < html.size() && (html[i] == u' ' || html[i] == u'\u00a0')) ++i;
        }
        static const std::u16string kCoupure = u"<br /><br />";
        while (i < html.size()) {
            std::size_t fin = html.find(kCoupure, i);
            if (fin == std::u16string::npos) fin = html.size();
            if (fin > i) {
                sortie += UniChaine(u"<texte>", 7);
                sortie += UniChaine(html.data() + i, static_cast<int>(fin - i));
                sortie += UniChaine(u"</texte>", 8);
            }
            i = fin == html.size() ? fin : fin + kCoupure.size();
        }
    }
    if (!avecLiens) return;
    if (ServicesArticlesDico* services = ServicesArticlesDico::DonneInstalles(); services != nullptr)
        sortie += services->ArticlesGuides(resultat, a, b);
}
