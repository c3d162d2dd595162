/*
 * Fills one search result row from the guides data and renders its texts for the results window.
 * The constructor follows the result's article to its first rule identifier, then to a rule
 * number, and from there to the guide's place among the outline roots. Any link that fails leaves
 * a default. The texts stay as given, and font and colour are applied to copies at each request,
 * so a row follows the window's size and its own opened flag.
 */
#include "guides/window/ItemResultatRechercheGuide.h"

#include <algorithm>

#include "controls/ChangementsAttributs.h"
#include "controls/TexoCharacterSet.h"
#include "guides/DonneesGuides.h"
#include "guides/TableEntreesGuides.h"
#include "guides/window/IFenResultatsGuides.h"
#include "guides/window/ItemGrammaire.h"

namespace {

// The code point that begins at `i` of UTF-8 text and its length (a faulty
// byte counts as one character that is no word character).
char32_t PointDeCode(const std::string& s, size_t i, size_t& longueur)
{
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length. A continuation byte or an impossible lead gives 0 and takes
    // the faulty path, as does a sequence cut by the end of the text.
    const size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) {
        longueur = 1;
        return 0xFFFD;
    }
    // The mask keeps the payload bits of the lead byte. For C3 A9, n is 2, the mask is 0x1F and cp
    // starts at 3; the second byte makes it (3 << 6) | 0x29 = 0xE9.
    char32_t cp = n == 1 ? c : c & (0x7F >> n);
    for (size_t k = 1; k < n; ++k) {
        const auto suite = static_cast<unsigned char>(s[i + k]);
        if ((suite >> 6) != 2) {
            longueur = 1;
            return 0xFFFD;
        }
        cp = (cp << 6) | (suite & 0x3F);
    }
    longueur = n;
    return cp;
}

bool EstDebutCaractere(unsigned char c)
{
    return (c >> 6) != 2;
}

}  // namespace

ItemResultatRechercheGuide::ItemResultatRechercheGuide(const std::string& regle, const std::string& guide,
                                                       plat::ui::TexteAttribue contexte, std::string vedette,
                                                       std::unique_ptr<Resultat> resultat, IFenResultatsGuides* fen)
    : monGuide(guide),
      maRegle(regle),
      monContexte(std::move(contexte)),
      monResultat(std::move(resultat)),
      maVedette(std::move(vedette)),
      maFen(fen)
{
    std::replace(maRegle.begin(), maRegle.end(), '\n', ' ');
    monNoGuide = -1;
    const DonneesGuides* donnees = DonneGuides();
    // The test reads the member because the parameter has been moved from. The bound matters: the
    // article number indexes the vector directly.
    if (monResultat && donnees != nullptr && monResultat->monNoArticle < donnees->DonneArticles().size()) {
        const ArticleGuide& article = donnees->DonneArticles()[monResultat->monNoArticle];
        if (!article.mesRegles.empty()) {
            const uint16_t no = DonneIndexGuidePourRegle(article.mesRegles.front());
            // An identifier absent from the table becomes rule 0, the same value as a row without
            // result.
            monNoRegle = no == kAucuneEntreeGuide ? 0 : no;
        }
        monFichier = article.monNomFichier;
    }
    ItemGrammaire::trouveNoRegle(monNoRegle, &monNoGuide);
    changeFontFace(monGuide, kNomPoliceSysteme, kTaillePetitePoliceSysteme);
    // The truncation is laid over the whole title after the font, as an attribute of its own.
    plat::ui::AttributsTexte fin;
    fin.coupure = plat::ui::ModeCoupure::TronqueFin;
    monGuide.AjouteAttributs(0, monGuide.Longueur(), fin, plat::ui::AttributCoupure);
}

std::shared_ptr<ItemResultatRechercheGuide> ItemResultatRechercheGuide::itemAvecRegle(
    const std::string& regle, const std::string& guide, plat::ui::TexteAttribue contexte, std::string vedette,
    std::unique_ptr<Resultat> resultat, IFenResultatsGuides* fen)
{
    return std::make_shared<ItemResultatRechercheGuide>(regle, guide, std::move(contexte), std::move(vedette),
                                                        std::move(resultat), fen);
}

std::string ItemResultatRechercheGuide::regleTrimmay() const
{
    // Both ends move by whole characters. With guillemets and blanks outside the set, "« mot »" is
    // 9 bytes: debut stops at 3, fin comes down to 6, and substr(3, 3) gives "mot". A title
    // without word characters gives an empty string.
    const auto& mot = TexoCharacterSet::motCharacterSet();
    size_t debut = 0;
    size_t longueur = 0;
    while (debut < maRegle.size() && !mot.Contient(PointDeCode(maRegle, debut, longueur))) debut += longueur;
    size_t fin = maRegle.size();
    while (fin > debut) {
        // Steps back over continuation bytes to reach the first byte of the last character.
        size_t i = fin - 1;
        while (i > debut && !EstDebutCaractere(static_cast<unsigned char>(maRegle[i]))) --i;
        if (mot.Contient(PointDeCode(maRegle, i, longueur)) && i + longueur == fin) break;
        fin = i;
    }
    return maRegle.substr(debut, fin - debut);
}

bool ItemResultatRechercheGuide::estInvalide() const
{
    return !monResultat || monResultat->aucunResultatTrouvay;
}

plat::ui::TexteAttribue ItemResultatRechercheGuide::EnPoliceRecherche(const plat::ui::TexteAttribue& texte) const
{
    // Works on a copy, so the grey of an opened row never gets into the stored text.
    plat::ui::TexteAttribue t = texte;
    changeFontFace(t, kNomPoliceSysteme,
                   maFen != nullptr ? maFen->GrandeurPoliceRecherche() : kTaillePetitePoliceSysteme);
    if (estConsultay_) changeColor(t, GrisFonce());
    return t;
}

plat::ui::TexteAttribue ItemResultatRechercheGuide::guide() const
{
    return EnPoliceRecherche(monGuide);
}

plat::ui::TexteAttribue ItemResultatRechercheGuide::contexte() const
{
    return EnPoliceRecherche(monContexte);
}

plat::ui::Couleur ItemResultatRechercheGuide::couleur() const
{
    return estConsultay_ ? Gris() : plat::ui::Couleur::Noir();
}

float ItemResultatRechercheGuide::pertinence() const
{
    return monResultat ? static_cast<float>(monResultat->maPertinence) : 0.0f;
}
