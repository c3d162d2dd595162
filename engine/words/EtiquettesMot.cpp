#include "engine/words/EtiquettesMot.h"

#include <cstring>
#include <string>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/EtiquettesCategories.h"
#include "engine/lexicon/FormesVerbales.h"
#include "engine/words/ListesCategories.h"
#include "engine/words/Mot.h"

namespace {

const char* const kContractions[kNbContractions] = {"du", "des", "des", "dudit", "desdits", "desdites",
                                                    "au", "aux", "aux", "audit", "auxdits", "auxdites"};

// Removes `fin` from the end of a text of more than two characters that
// ends with it.
void EnleveFin(char* texte, int32_t& n, const char* fin)
{
    const auto m = static_cast<int32_t>(std::strlen(fin));
    if (n > 2 && n > m && std::memcmp(texte + n - m, fin, static_cast<size_t>(m)) == 0) {
        n -= m;
        texte[n] = 0;
    }
}

}  // namespace

int IndiceContraction(bool prepositionA, bool article1067, bool pluriel, bool feminin)
{
    return (prepositionA ? 6 : 0) + (article1067 ? 3 : 0) + (pluriel ? 1 : 0) + (feminin ? 1 : 0);
}

const char* TexteContraction(int indice)
{
    return indice >= 0 && indice < kNbContractions ? kContractions[indice] : nullptr;
}

int32_t EnleveGenreNombreEtiquette(char* destination, int32_t capacite, const char* etiquette)
{
    if (destination == nullptr || capacite <= 0) return 0;
    destination[0] = 0;
    if (etiquette == nullptr) return 0;
    auto n = static_cast<int32_t>(std::strlen(etiquette));
    if (n >= capacite) return 0;
    std::memcpy(destination, etiquette, static_cast<size_t>(n) + 1);
    // The number comes after the gender in a label ("n. m. pl."): it goes
    // first.
    const int32_t avant = n;
    EnleveFin(destination, n, " pl.");
    if (n == avant) EnleveFin(destination, n, " s.");
    const int32_t avantGenre = n;
    EnleveFin(destination, n, " m.");
    if (n == avantGenre) EnleveFin(destination, n, " f.");
    return n;
}

const char* Mot::DonneEtiquetteCategorie(int longueur, int avecGenre, int avecNombre, int categorieLexie,
                                         int participeCommeVerbe)
{
    const bool longue = longueur != 0 && longueur != 1;
    if (EstNomCommercial()) return longueur == 0 ? "n. comm." : "nom commercial";
    if (ATrait(1280)) return longueur == 0 ? "introd." : "introducteur";
    if (ATrait(1440)) return longueur == 0 ? "dét."_mr : "déterminant"_mr;
    if (EstLexie(488)) return longue ? "conjonction de coordination" : "conj.";
    int categorie = categorieLexie != 0 ? DonneCategorieLexie() : DonneCategorie();
    if (categorie == 205 && participeCommeVerbe != 0) categorie = 151;
    const char* etiquette = ::DonneEtiquetteCategorie(categorie, longue ? 2 : longueur);
    if (etiquette == nullptr || categorie < 45 || categorie > 150 || DonneAttributLexieD() != 0) return etiquette;
    const bool masculin = DonneGenreEtiquetteCategorie(categorie) == 1;
    const char* genre = nullptr;
    if (avecGenre != 0) {
        const uint16_t g = DonneGenreLexie();
        if (g == 21) genre = !longue ? " m." : masculin ? " masculin" : " masculine";
        if (g == 22) genre = !longue ? " f." : masculin ? " féminin"_mr : " féminine"_mr;
    }
    const char* nombre = nullptr;
    if (avecNombre != 0) {
        const uint16_t k = DonneNombreLexie();
        if (k == 5) nombre = !longue ? " pl." : masculin ? " pluriel" : " plurielle";
        if (k == 4) nombre = !longue ? " s." : masculin ? " singulier" : " singulière"_mr;
    }
    if (genre == nullptr && nombre == nullptr) return etiquette;
    Tas* tas = DonneTasMot();
    if (tas == nullptr) return etiquette;
    char texte[128];
    const size_t n1 = std::strlen(etiquette);
    const size_t n2 = genre != nullptr ? std::strlen(genre) : 0;
    const size_t n3 = nombre != nullptr ? std::strlen(nombre) : 0;
    if (n1 + n2 + n3 >= sizeof texte) return etiquette;
    std::memcpy(texte, etiquette, n1);
    if (n2 != 0) std::memcpy(texte + n1, genre, n2);
    if (n3 != 0) std::memcpy(texte + n1 + n2, nombre, n3);
    return tas->CopieChaine(texte, n1 + n2 + n3);
}

char* Mot::DonneDescriptionMorpho(char* tampon, int32_t capacite) const
{
    // The description is built from its pieces, whatever their lengths, and
    // handed over whole or not at all.
    std::string d;
    auto* moi = const_cast<Mot*>(this);
    if (AEtatBit0() && monArticleContracte != nullptr) {
        const Mot* article = monArticleContracte;
        const char* contraction = TexteContraction(IndiceContraction(DonneCategorie() == 5, article->ATrait(1067),
                                                                     (article->DonneNombreCourant() & 2) != 0,
                                                                     (article->DonneGenreCourant() & 2) != 0));
        d = "contraction ";
        d += contraction != nullptr ? contraction : "";
        d += " (";
        char genreNombre[64] = {};
        EcrisGenreNombre(genreNombre, sizeof genreNombre, static_cast<uint8_t>(article->DonneGenreCourant()),
                         static_cast<uint8_t>(article->DonneNombreCourant()));
        d += genreNombre;
        // The parenthesis stays open: the caller continues the note.
    } else {
        const uint16_t c = DonneCategorie();
        const char* etiquette = moi->DonneEtiquetteCategorie(1, 0, 0, 0, 0);
        d = etiquette != nullptr ? etiquette : "";
        const bool ouvrant = DonneOctetLexieB() != 0;
        if (c == 178 || c == 179) d += ouvrant ? " ouvrante" : " fermante";
        if (c == 176 || c == 177) d += EstLexie(80) ? " droit" : ouvrant ? " ouvrant" : " fermant";
        if (c >= 181 && c <= 183) d += ATrait(1232) ? " d’exclamation inversé"_mr : " d’interrogation inversé"_mr;
        if (c == 180)
            d += ATrait(1232)   ? " d’exclamation"_mr
                 : ATrait(1233) ? " d’interrogation"_mr
                 : ATrait(1234) ? "s de suspension"
                                : " assertif";
        d += " \xC7";  // «
        if (const char* lemme = DonneFormeLexie()) d += lemme;
        if (c == 12 || c == 13) d += " \x88";  // à
        if (c == 14 || c == 15) d += " de";
        if (c == 17) d += " que";
        if (c == 10) d += " si";
        if (c == 16) d += " o\x9D";  // où
        d += "\xC8";                 // »
        if (AEtatBit2()) {
            d += " (";
            d += ::DonneGenreEtiquetteCategorie(c) == 1 ? "\x8Elid\x8E"
                                                        : "\x8Elid\x8E"
                                                          "e";
            d += ")";
        }
    }
    const auto n = static_cast<int32_t>(d.size());
    if (tampon != nullptr) {
        if (capacite <= 0) return tampon;
        const int32_t copie = n < capacite ? n : 0;
        std::memcpy(tampon, d.data(), static_cast<size_t>(copie));
        tampon[copie] = 0;
        return tampon;
    }
    Tas* tas = DonneTasMot();
    return tas != nullptr ? tas->CopieChaine(d.data(), static_cast<uint64_t>(n)) : nullptr;
}

int32_t DonneClasseEtiquettePour(int categorie, int genreLexie)
{
    const int32_t selonGenre = genreLexie == 21 ? 1 : genreLexie == 22 ? 2 : 0;
    switch (categorie) {
        case 45: return 7 + selonGenre;
        case 68: return 10 + selonGenre;
        case 51:
        case 52:
        case 66: return 4;
        case 73: return 3;
        case 151:
        case 205:
        case 208: return 6;
        case 67: return 0;
        default: break;
    }
    if (categorie == 38 || EstAdverbe(categorie)) return 5;
    if (categorie == 163 || EstConjonction(categorie)) return 1;
    if (EstPreposition(categorie)) return 2;
    return 0;
}
