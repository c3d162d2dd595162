// Facts about a word for the controllers: the coarse group of its category,
// the reading of a text in a group, whether two records name the same word.
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "dictionaries/InterfaceAnalex.h"
#include "dictionaries/ServicesArticlesDico.h"
#include "engine/lexicon/Dico.h"
#include "engine/lexicon/ServicesMotsDefinitions.h"
#include "engine/words/Mot.h"

namespace {

using MotResultat = InterfaceAnalex::MotResultat;

// Numbers 151 and 205 count as one category in EstMemeMotResultat, so a record under the one can
// match a record under the other.
constexpr int kCategorieVerbe = 151;
constexpr int kCategorieParticipePasse = 205;

// Cuts the ending off in place and tells whether it was there, so that calls can follow one
// another on the same text. A text shorter than the ending is left as it is.
bool TermineePar(std::string& texte, const char* fin)
{
    const std::size_t n = std::strlen(fin);
    if (texte.size() < n || texte.compare(texte.size() - n, n, fin) != 0) return false;
    texte.resize(texte.size() - n);
    return true;
}

// Where the prefix stops does not count in the joined text: «re» + «faire» and an empty prefix +
// «refaire» compare equal. No argument may be null, since std::string is built from the pointers.
std::string Affiche(const char* prefixe, const char* texte, const char* suffixe)
{
    return std::string(prefixe) + texte + suffixe;
}

}  // namespace

// Reduces a label to its bare category, then looks it up by exact match. The number mark goes
// first because it stands last: «n. m. pl.» becomes «n. m.», then «n.», which gives "Nom". With
// the gender tried first, « m.» would not be at the end and would stay.
UniChaine InterfaceAnalex::DonneGroupeEtiquette(const UniChaine& etiquette)
{
    // The table is compared byte by byte, so the label is read in UTF-8, or accented entries such
    // as «dét.» would not match. An empty label stays empty and ends in the default group.
    std::string e = etiquette.EstVide() ? std::string() : std::string(etiquette.PreteCString(UniChaine::kCodageUTF8));
    TermineePar(e, " pl.");
    if (!TermineePar(e, " m.")) TermineePar(e, " f.");
    struct Groupe {
        const char* etiquette;
        const char* groupe;
    };
    static const Groupe groupes[] = {
        {"accol.", "Ponctuation"},
        {"croch.", "Ponctuation"},
        {"guill.", "Ponctuation"},
        {"parent.", "Ponctuation"},
        {"ponct.", "Ponctuation"},
        {"tiret", "Ponctuation"},
        {"adj.", "Adjectif"},
        {"adv.", "Adverbe"},
        {"conj.", "Conjonction"},
        {"dét.", "Determinant"},
        {"interj.", "Interjection"},
        {"loc.", "Locution"},
        {"n.", "Nom"},
        {"n. pr.", "Nom propre"},
        {"non fr.", "Autres"},
        {"somme", "Autres"},
        {"num.", "Numeral"},
        {"p. p.", "Verbe"},
        {"v.", "Verbe"},
        {"pron.", "Pronom"},
        {"préf.", "Prefixe"},
        {"prép.", "Preposition"},
        {"prés.", "Presentatif"},
        {"suff.", "Suffixes"},
        {"symb.", "Symbole"},
    };
    for (const Groupe& g : groupes)
        if (e == g.etiquette) return UniChaine(g.groupe, UniChaine::kCodageUTF8);
    // The default is "Autre", a different text from the table's "Autres": a caller that compares
    // groups sees two of them.
    return UniChaine("Autre", UniChaine::kCodageUTF8);
}

// A record without a reading gives an empty string, not "Autre". The test on the lexeme comes
// before the label, because the label alone would lead to one of the table's groups or the
// default.
UniChaine InterfaceAnalex::DonneGroupeCategorie(MotResultat& resultat)
{
    ValideMotResultat(resultat);
    Mot* lecture = resultat.leMot;
    if (lecture == nullptr) return {};
    if (ServicesMotsDefinitions* s = DonneServicesMotsDefinitions();
        s != nullptr && lecture->DonneLexieLecture() != nullptr && s->EstGentile(lecture->DonneLexieLecture()))
        return UniChaine("Gentile", UniChaine::kCodageUTF8);
    const char* courte = lecture->DonneEtiquetteCategorieCourte(0, 0, 0, 0);
    // The short label is Mac Roman; DonneGroupeEtiquette converts it to UTF-8 for its table. A
    // null label is passed as an empty one and gives "Autre".
    return DonneGroupeEtiquette(UniChaine(courte != nullptr ? courte : "", UniChaine::kCodageMacRoman));
}

// Returns the first record with a reading in the group, or the first with a reading at all when
// the group is empty. The caller owns the record returned; null means that none fits.
InterfaceAnalex::MotResultat* InterfaceAnalex::ChercheLectureDeGroupe(const UniChaine& texte, const UniChaine& groupe)
{
    ListeMotsResultat lectures;
    DonneFormesCompletes(texte, lectures, true);
    MotResultat* trouve = nullptr;
    // The loop variable is a reference to the slot, so that setting it to null takes the chosen
    // record out of the list before the rest is deleted.
    for (MotResultat*& r : lectures) {
        if (r->leMot == nullptr) continue;
        if (groupe.EstVide() || DonneGroupeCategorie(*r) == groupe) {
            trouve = r;
            r = nullptr;
            break;
        }
    }
    for (MotResultat* r : lectures) delete r;
    return trouve;
}

// Number and category must agree before texts are compared. Which text decides depends on the
// number: the written word for 0, the canonical form when the lexicon lookup answers true, and
// none otherwise, the number being enough.
bool InterfaceAnalex::EstMemeMotResultat(const MotResultat& a, const MotResultat& b)
{
    if (a.noMot != b.noMot) return false;
    const bool memeCategorie = a.noCateg == b.noCateg ||
                               (a.noCateg == kCategorieVerbe && b.noCateg == kCategorieParticipePasse) ||
                               (a.noCateg == kCategorieParticipePasse && b.noCateg == kCategorieVerbe);
    if (!memeCategorie) return false;
    if (a.noMot == 0) return Affiche(a.prefixe, a.mot, a.suffixe) == Affiche(b.prefixe, b.mot, b.suffixe);
    int index = -1;
    if (Dico::ChercheLexieConnueParmi9a78(a.noMot, &index))
        return Affiche(a.prefixe, a.fCanon, a.suffixe) == Affiche(b.prefixe, b.fCanon, b.suffixe);
    return true;
}

// The low byte of the option goes to the expression count, while a bit in the next byte asks for
// the interjection to be moved first. The two outputs are written only when at least one
// expression is found, so the caller must set them beforehand.
void InterfaceAnalex::VerifieMultiMots(ListeMotsResultat& liste, int* a, int* b, unsigned option)
{
    constexpr std::uint32_t kMasqueTexte = 0x4;
    constexpr std::uint32_t kMasqueLectureSimple = 0x100;
    constexpr std::uint32_t kMasqueMultiMots = 0x300;
    constexpr int kCategorieInterjection = 1;
    if (liste.empty()) return;
    if ((option & 0xFF00u) != 0)
        for (std::size_t i = 0;
             i < liste.size() && liste[i] != nullptr && (liste[i]->masqueFormat & kMasqueLectureSimple) != 0; ++i)
            if (liste[i]->noCateg == kCategorieInterjection) {
                // The swap comes before the first record is read below, so the tests that follow
                // apply to the record moved to the front.
                std::swap(liste[0], liste[i]);
                break;
            }
    MotResultat* premier = liste[0];
    ServicesArticlesDico* services = ServicesArticlesDico::DonneInstalles();
    if (premier == nullptr || (premier->masqueFormat & kMasqueTexte) == 0 || services == nullptr) return;
    const UniChaine texte(premier->mot, UniChaine::kCodageMacRoman);
    if (texte.EstVide()) return;
    // The search empties the pools of the interface it is asked of: another
    // one keeps this one's readings (those of the list) alive.
    InterfaceAnalex autre;
    const int n = services->CompteExpressionsMultiMots(autre, texte, static_cast<std::uint8_t>(option & 0xFFu));
    if (n <= 0) return;
    std::snprintf(premier->categorieMot, sizeof premier->categorieMot, "%s", "(multi.)");
    // The mask is replaced, not completed: bit 0x4 disappears, so a second call finds no text
    // record in this place and leaves it alone.
    premier->masqueFormat = kMasqueMultiMots;
    // A list of one record gives -1 whatever the count. With two records or more, one expression
    // gives 0 and two or more give 1.
    const int plusieurs = liste.size() < 2 ? -1 : n >= 2 ? 1 : 0;
    if (a != nullptr) *a = plusieurs;
    if (b != nullptr) *b = plusieurs;
}
