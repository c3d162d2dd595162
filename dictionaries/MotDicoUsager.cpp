/*
 * Turns a word of the personal dictionary into the keys and records that are stored for it. The
 * usual path runs from the written form to a kind and category, then to a verb model or four
 * gender and number forms, then to up to five entries, and last to the attribute cells appended to
 * the main record. These steps share the record's fields, so their order matters: the kind comes
 * before the default or deduced attributes and the forms, and PrepareEntrees comes before
 * DonneAttributs. The free functions at the end convert between categories, kinds, attributes and
 * cell codes.
 */
#include "dictionaries/MotDicoUsager.h"

#include <algorithm>
#include <cstring>

#include "base/bytes/CasseMots.h"
#include "base/bytes/ComparaisonsPliees.h"
#include "base/bytes/TableCarsMacRoman.h"
#include "dictionaries/ModelesVerbesUsager.h"
#include "engine/lexicon/FlexionNominale.h"
#include "engine/words/Mot.h"

// MetsSorte indexes this table by kind, so row i must describe kind i. DonneSorteDeCategorie
// searches it by category and takes the first match: 68 gives kind 5 rather than 6, and 51 gives 1
// rather than 8, so reordering rows changes both uses.
const LigneSorteMot TableSortes[kNbSortesMotUsager] = {
    {0, 0, ""},    {1, 51, "Adj"},      {2, 35, "Adv"},    {3, 1, "Interj"},          {4, 45, "Nom"},
    {5, 68, "NP"}, {6, 68, "Acronyme"}, {7, 151, "Verbe"}, {8, 51, "LocutionLatine"},
};

// The row order must agree with DonneIndexLocutionLatine (0 for 51, 1 for 35), because
// DonneAttributs writes that row number into the record.
const LocutionLatine TableLocutionsLatines[kNbLocutionsLatines] = {{"Adjectif", 51}, {"Adverbe", 35}};

namespace {

bool EstFlechie(std::uint16_t categorie)
{
    return categorie >= MotDicoUsager::kCategorieFlechieMin && categorie <= MotDicoUsager::kCategorieFlechieMax;
}

// Stops at the first NUL, so leftover bytes after the end of a form do not count, and reads no
// further than the size of a form field.
bool Egales(const char* a, const char* b)
{
    return std::strncmp(a, b, MotDicoUsager::kTailleForme) == 0;
}

// The engine code of cell bytes 1..12.
constexpr int kCodesCellules[13] = {0, 9, 10, 11, 12, 2927, 2899, 437, 450, 451, 2739, 461, 1293};

}  // namespace

MotDicoUsager::MotDicoUsager(const MotDicoUsager& autre)
{
    *this = autre;
}

MotDicoUsager& MotDicoUsager::operator=(const MotDicoUsager& autre)
{
    if (this == &autre) return *this;
    // The copy of the text is built before any member changes, so a failed allocation leaves this
    // record as it was.
    std::unique_ptr<char[]> definition;
    if (autre.maDefinition != nullptr) {
        const std::size_t n = autre.maLongueurDefinition;
        definition.reset(new char[n + 1]);
        std::memcpy(definition.get(), autre.maDefinition.get(), n + 1);
    }
    maDefinition = std::move(definition);
    // Copied even when there is no text, since MetsDefinition can leave a length beside a null
    // definition.
    maLongueurDefinition = autre.maLongueurDefinition;
    std::memcpy(maGraphie, autre.maGraphie, kTailleForme);
    std::memcpy(maGraphieNormalisee, autre.maGraphieNormalisee, kTailleForme);
    // Fields 0 to 4 are the four forms and the reserve; field 5, the written form, was copied
    // above.
    for (int i = 0; i < 5; ++i) std::memcpy(DonneForme(i), autre.DonneForme(i), kTailleForme);
    mesAttributs = autre.mesAttributs;
    maCategorie = autre.maCategorie;
    maSorte = autre.maSorte;
    monMasqueAppelant = autre.monMasqueAppelant;
    monEtat = autre.monEtat;
    monModeleVerbe = autre.monModeleVerbe;
    monNePasUtiliserPourAnalyse = autre.monNePasUtiliserPourAnalyse;
    mesFormesExplicites = autre.mesFormesExplicites;
    monNbEntrees = autre.monNbEntrees;
    monNbAttributsMoteur = autre.monNbAttributsMoteur;
    // Entries name their text by field number, so a plain member copy refers to this record's own
    // forms.
    for (int i = 0; i < kNbEntreesMax; ++i) mesEntrees[i] = autre.mesEntrees[i];
    monMot = autre.monMot;
    maPositionDefinition = autre.maPositionDefinition;
    monNoEnregistrement = autre.monNoEnregistrement;
    return *this;
}

void MotDicoUsager::MetsDefinition(const char* texte, std::uint32_t n)
{
    // The old text is released first, so the new one must not point into the definition already
    // held.
    maDefinition.reset();
    if (texte != nullptr && n > 0) {
        maDefinition.reset(new char[static_cast<std::size_t>(n) + 1]);
        std::memcpy(maDefinition.get(), texte, n);
        maDefinition[n] = '\0';
    }
    maLongueurDefinition = n;
}

void MotDicoUsager::MetsSorte(std::uint16_t sorte, int rangeeLatine)
{
    // The Latin row is checked for kind 8 alone; for the other kinds its value is ignored.
    if (sorte >= kNbSortesMotUsager ||
        (sorte == kLocutionLatine && (rangeeLatine < 0 || rangeeLatine >= kNbLocutionsLatines))) {
        maSorte = kSorteAucune;
        maCategorie = 0;
        return;
    }
    maSorte = sorte;
    maCategorie =
        sorte == kLocutionLatine ? TableLocutionsLatines[rangeeLatine].categorie : TableSortes[sorte].categorie;
}

void MotDicoUsager::MetsModeleVerbe(std::uint8_t modele, char* normalise, std::size_t taille)
{
    monModeleVerbe =
        modele == kModeleACalculer ? DeduisModeleVerbe(maGraphie, normalise, taille, nullptr, true, false) : modele;
}

void MotDicoUsager::RevoisModeleParDefaut()
{
    if (monModeleVerbe == kModeleVerbeAimer) MetsModeleVerbe(kModeleACalculer);
}

void MotDicoUsager::MetsAttributsParDefaut()
{
    mesAttributs = DonneAttributsParDefaut(maSorte);
}

bool MotDicoUsager::EstEgal(const MotDicoUsager& autre) const
{
    if (maCategorie != autre.maCategorie || monNePasUtiliserPourAnalyse != autre.monNePasUtiliserPourAnalyse ||
        monModeleVerbe != autre.monModeleVerbe || mesAttributs != autre.mesAttributs || monEtat != autre.monEtat)
        return false;
    // Inflected words are compared by fields 0 to 3, not by written form: two records typed from
    // different forms of one word can be equal once their forms are computed.
    if (!EstFlechie(maCategorie)) return Egales(maGraphie, autre.maGraphie);
    for (int i = 0; i < 4; ++i)
        if (!Egales(DonneForme(i), autre.DonneForme(i))) return false;
    return true;
}

namespace {

// Letters, none of them lower case; or a '.'.
bool EstSigle(const char* forme)
{
    // The scan goes left to right and the first deciding character wins: "ABC" is true, "S.a" is
    // true at the '.', "a.B" is false at the 'a', and "123" is false for want of a letter.
    bool lettre = false;
    for (const char* c = forme; *c != '\0'; ++c) {
        if (*c == '.') return true;
        const unsigned char classe = ClasseCar(*c);
        if (classe == kClasseMinConsonne || classe == kClasseMinVoyelle) return false;
        if (classe == kClasseMajConsonne || classe == kClasseMajVoyelle) lettre = true;
    }
    return lettre;
}

// Cuts at 199 bytes and always terminates. The destination must be a full form field and must not
// overlap the source.
void CopieForme(char* vers, const char* depuis)
{
    const std::size_t n = strnlen(depuis, MotDicoUsager::kTailleForme - 1);
    std::memcpy(vers, depuis, n);
    vers[n] = '\0';
}

}  // namespace

// Reads maGraphie, which must already be filled, and sets the normalised form, the kind, the
// category and, for a verb, the model. CalculeFormesFlechies relies on these results.
void MotDicoUsager::DetermineSorte(std::uint16_t categorie, std::uint8_t modele, const Mot* mot)
{
    CopieForme(maGraphieNormalisee, maGraphie);
    std::uint16_t sorte = kSorteAucune;
    int rangeeLatine = 0;
    // The verb model: the given one, or computed with the infinitive it
    // rebuilds.
    const auto modeleDuVerbe = [this](std::uint8_t m) {
        // A given model rebuilds no infinitive, so the normalised form stays the copy of the
        // written one.
        if (m != kModeleACalculer) {
            monModeleVerbe = m;
            return;
        }
        char infinitif[kTailleForme] = {};
        MetsModeleVerbe(kModeleACalculer, infinitif, sizeof infinitif);
        // An empty result keeps that copy, so the verb is not left without a normalised form.
        if (infinitif[0] != '\0') CopieForme(maGraphieNormalisee, infinitif);
    };
    if (categorie != 0) {
        // Kinds 6 and 8 share their categories with kinds 5, 1 and 2, which the table lookup would
        // return, so the engine word's traits are tested before falling back on it.
        if (categorie == kCategorieNomPropre)
            sorte = mot != nullptr && mot->ATrait(450) ? kAcronyme : kNomPropre;
        else if (mot != nullptr && EstCategorieLocutionLatine(categorie) && mot->ATrait(461)) {
            sorte = kLocutionLatine;
            rangeeLatine = DonneIndexLocutionLatine(categorie);
        } else if (categorie == kCategorieAdverbe)
            sorte = kAdverbe;
        else
            sorte = DonneSorteDeCategorie(categorie);
        if (categorie == kCategorieVerbe) modeleDuVerbe(modele);
    }
    // Also reached by a given category that has no row in TableSortes, such as 60: the written
    // form then decides as if no category had been given.
    if (sorte == kSorteAucune) {
        std::int16_t devinee = 0;
        // Larger than a form field because the guess may lengthen the word; the length test below
        // keeps a result that would not fit from being copied.
        char infinitif[kTailleForme + kAllongementMaxFlexion] = {};
        int longueur = 0;
        char modele = 0;
        DevineCategorie(false, maGraphie, devinee, infinitif, &longueur, modele);
        if (devinee == kCategorieNomPropre)
            sorte = EstSigle(maGraphie) ? kAcronyme : kNomPropre;
        else if (devinee == kCategorieAdverbe)
            sorte = kAdverbe;
        else if (devinee == kCategorieVerbe) {
            sorte = kVerbe;
            // Goes through unsigned char because plain char may be signed, and a model above 127
            // would otherwise turn negative before the widening.
            const std::uint8_t m = static_cast<unsigned char>(modele);
            if (m != kModeleVerbeHorsTable && longueur > 0 && longueur < static_cast<int>(kTailleForme)) {
                monModeleVerbe = m;
                infinitif[longueur] = '\0';
                CopieForme(maGraphieNormalisee, infinitif);
            } else {
                modeleDuVerbe(kModeleACalculer);
            }
        } else {
            sorte = DonneSorteDeCategorie(static_cast<std::uint16_t>(devinee));
        }
    }
    // The category is derived from the kind, not taken from the parameter, so the two agree; a
    // word that is still unrecognised ends with kind 0 and category 0.
    MetsSorte(sorte, rangeeLatine);
}

void MotDicoUsager::CalculeFormesFlechies(int genre, int nombre, int a, int b)
{
    if (maCategorie == kCategorieVerbe) {
        // Replaces what was typed with the infinitive, so DetermineSorte must have run on the
        // current written form; otherwise an old normalised form would be copied here.
        if (maGraphieNormalisee[0] != '\0') CopieForme(maGraphie, maGraphieNormalisee);
        return;
    }
    // The other categories leave the four form fields untouched, including anything an earlier
    // call put there.
    if (maCategorie < kCategorieFlechieMin || maCategorie > kCategorieFlechieMax) return;
    // Same order as the selectors further down: formes[i] receives the form asked for by
    // selecteurs[i].
    char* const formes[4] = {maFormeMS, maFormeMP, maFormeFS, maFormeFP};
    const int longueur = static_cast<int>(strnlen(maGraphie, kTailleForme - 1));
    if (longueur == 0) {
        for (char* f : formes) f[0] = '\0';
        return;
    }
    char base[kTailleForme] = {};
    std::memcpy(base, maGraphie, static_cast<std::size_t>(longueur));
    int longueurBase = longueur;
    // Model 23 and class 6 are what the branches that skip the guess pass on to FormeFlechie.
    int modele = 23;
    int classePluriel = 6;
    const auto devine = [&](int g, int n, int voulu1, int voulu2) {
        AnalyseFlexion(maGraphie, longueur, base, longueurBase, g, n, modele, classePluriel, voulu1, voulu2);
        // Keeps the stem within the length of the written form, so that the terminator falls
        // inside the buffer.
        longueurBase = std::clamp(longueurBase, 0, longueur);
        base[longueurBase] = '\0';
    };
    const bool sigle = (maCategorie == kCategorieNom || maCategorie == kCategorieAdjectif) &&
                       EstAcronymeMajuscule(maGraphie, longueur);
    if (sigle || maCategorie == kCategorieNomPropre) {
        // The written form as it is.
    } else if ((monMasqueAppelant & 0x02) == 0) {
        devine(genre, nombre, a, b);
        int casse = 0;
        const char minuscule = DonneMinusculeEtCasse(base[0], &casse);
        // A capital typed at the start of an ordinary word is not carried into its forms. Proper
        // nouns and capital acronyms take the earlier branch and keep theirs.
        if (casse == 1) base[0] = minuscule;
    } else if (maCategorie == kCategorieNom) {
        devine(1, nombre, 3, 3);
        // The guess has just overwritten the feminine model through its reference; of its results,
        // the stem and the plural class are kept.
        modele = 23;
    }
    const int selecteurs[4] = {kFormeMasculinSingulier, kFormeMasculinPluriel, kFormeFemininSingulier,
                               kFormeFemininPluriel};
    for (int i = 0; i < 4; ++i) {
        // The form is built with room to grow, then cut to 199 bytes before it goes into its
        // field.
        char forme[kTailleForme + kAllongementMaxFlexion] = {};
        int n = 0;
        FormeFlechie(base, longueurBase, forme, n, selecteurs[i], modele, classePluriel);
        forme[std::clamp(n, 0, static_cast<int>(kTailleForme) - 1)] = '\0';
        CopieForme(formes[i], forme);
    }
}

// The written form must be set before the call. The state and the written form are not reset here,
// so a reused record keeps its state.
void MotDicoUsager::RemplisMotTape(std::uint16_t categorie, int genre, int nombre, int codeAppelant,
                                   std::uint8_t modele)
{
    MetsDefinition(nullptr, 0);
    maPositionDefinition = 0;
    monNoEnregistrement = 0;
    mesAttributs = 0;
    monMot = nullptr;
    monNePasUtiliserPourAnalyse = false;
    DetermineSorte(categorie, modele, nullptr);
    MetsAttributsParDefaut();
    // Must precede the forms, which read the mask: code 1 gives 0x02, the bit that restricts the
    // guess. Code 0 gives 1, which DonneAttributs does not write. The range test keeps the shift
    // defined for a 32-bit value.
    if (codeAppelant != 4 && codeAppelant >= 0 && codeAppelant < 32) monMasqueAppelant = 1u << codeAppelant;
    CalculeFormesFlechies(genre, nombre, genre, nombre);
}

// Depends on maSorte, so the kind must be settled first. The bits replace the previous attributes
// rather than adding to them.
void MotDicoUsager::DeduisAttributs(const Mot* mot)
{
    mesAttributs = 0;
    if (mot == nullptr) return;
    const auto lexical = [mot](std::uint16_t n) { return mot->ATrait(n); };
    const auto semantique = [mot](std::uint16_t n) { return mot->ATraitSemantique(n); };
    const auto dUnSens = [mot](std::uint16_t n) { return mot->ATraitSemantiqueQualifie(n, 0); };
    std::uint16_t a = 0;
    switch (maSorte) {
        case kAdverbe:
            if (lexical(1037)) a |= 0x10;
            if (semantique(1862)) a |= 0x40;
            if (semantique(1677)) a |= 0x20;
            break;
        case kInterjection: a = 0x10; break;
        case kNom:
            // The noun tests are independent and add up: senses with 1645 and 1511 give 0x40 |
            // 0x04 = 0x44. Lexical trait 372 counts only together with 1645.
            if (dUnSens(1645)) {
                a |= 0x40;
                if (lexical(372)) a |= 0x08;
            }
            if (dUnSens(1466)) a |= 0x20;
            if (dUnSens(1511)) a |= 0x04;
            if (lexical(1069)) a |= 0x10;
            break;
        case kNomPropre: {
            // Trait 1726 settles the matter before the table, even when the word also has one of
            // the table's traits.
            if (semantique(1726)) {
                a = 0x2000;
                break;
            }
            // The order is a priority: the first trait found gives the whole value and nothing is
            // combined. A word with both 1524 and 1811 gets 0x8020, not 0x8021.
            static constexpr struct {
                std::uint16_t trait;
                std::uint16_t attributs;
            } kTraitsNomPropre[] = {{1783, 0x0040}, {1524, 0x8020},  {1811, 0x0021}, {1647, 0x0022},
                                    {1532, 0x0008}, {10191, 0x0020}, {1774, 0x1000}};
            a = 0x2000;
            bool trouve = false;
            for (const auto& t : kTraitsNomPropre)
                if (semantique(t.trait)) {
                    a = t.attributs;
                    trouve = true;
                    break;
                }
            // Consulted only when no row matched; 0x0800 replaces the 0x2000 default and is the
            // bit that makes DonneAttributs write cell 451.
            if (!trouve && lexical(451)) a = 0x0800;
            break;
        }
        case kAcronyme:
            // Unlike the noun's, these tests exclude one another: senses with 1645 and 1511 give
            // 0x40 here, not 0x44.
            if (dUnSens(1645)) {
                a = 0x40;
                if (lexical(372)) a |= 0x08;
            } else if (dUnSens(1511)) {
                a = 0x04;
                if (lexical(1069)) a |= 0x10;
            } else if (semantique(1532)) {
                a = 0x08;
            }
            break;
        default: break;
    }
    mesAttributs = a;
}

namespace {

// These numbers must match the cases of DonneForme, since entries store them as monChampTexte.
constexpr int kChampMS = 0, kChampMP = 1, kChampFS = 2, kChampFP = 3, kChampReserve = 4, kChampGraphie = 5;
constexpr std::uint32_t kLongueurEnregistrementPrincipal = 16;
constexpr std::uint32_t kLongueurEnregistrementSecondaire = 12;
constexpr std::uint8_t kClasseCasseIrreguliere = 4;
// Cell bytes of the entries.
constexpr std::uint8_t kCelluleFeminin = 1, kCellulePluriel = 2, kCelluleFemininPluriel = 3, kCelluleRadical = 10;

int Longueur(const char* forme)
{
    return static_cast<int>(strnlen(forme, MotDicoUsager::kTailleForme - 1));
}

// Most significant byte first, whatever the machine: 0x012345 on 3 bytes is written 01 23 45.
// Higher bytes of the value are dropped.
void EcrisGrosBoutiste(std::uint8_t* o, std::uint32_t valeur, int octets)
{
    for (int i = 0; i < octets; ++i) o[i] = static_cast<std::uint8_t>(valeur >> (8 * (octets - 1 - i)));
}

// The case class of a text and its folded key (at most kTailleCle - 1
// bytes, NUL-terminated).
std::uint8_t Replie(const char* texte, int n, char* cle)
{
    n = std::min<int>(n, static_cast<int>(EntreeDicoUsager::kTailleCle) - 1);
    const unsigned char classe = DonneCasse(texte, cle, n);
    cle[std::max(n, 0)] = '\0';
    return classe;
}

}  // namespace

// Needs the category, model, forms, attributes and definition position to be final, as they are
// packed into the record here. It also modifies the word: apostrophes are normalised, a verb's
// written form is folded, and a verb's MP, FS, FP and reserve fields may be overwritten with its
// stems.
void MotDicoUsager::PrepareEntrees()
{
    // 1.
    for (int champ = 0; champ <= kChampGraphie; ++champ) {
        char* forme = DonneForme(champ);
        forme[kTailleForme - 1] = '\0';
        if (forme[0] != '\0') NormaliseApostrophes(forme, Longueur(forme), nullptr, '\'');
    }
    // Starting from blank entries and zero counts lets the same record be prepared again without
    // keeping old keys or cells.
    for (EntreeDicoUsager& e : mesEntrees) e = EntreeDicoUsager{};
    mesFormesExplicites = false;
    mesEntrees[0].maLongueurEnregistrement = kLongueurEnregistrementPrincipal;
    monNbEntrees = 1;
    monNbAttributsMoteur = 0;

    // Adds a secondary entry of the text of a field; false when there is no
    // room left.
    const auto ajoute = [this](int champ, std::uint8_t code, std::uint32_t descripteur) {
        // Entry 0 is already taken, so four secondary entries fit. Callers use the result to set
        // mesFormesExplicites only when the form was really added.
        if (monNbEntrees >= kNbEntreesMax) return false;
        EntreeDicoUsager& e = mesEntrees[monNbEntrees++];
        e.monChampTexte = static_cast<std::int8_t>(champ);
        e.monCode = code;
        e.monDescripteur = descripteur;
        return true;
    };
    const bool verbe = maCategorie == kCategorieVerbe;
    // Verbs and uninflected words are keyed by the written form. The cut is the number of bytes
    // left off the end of the main key.
    int champBase = kChampGraphie;
    int coupe = 0;
    std::uint32_t morphologie = 0;
    int classeFeminin = -1;
    int classePluriel = -1;
    // 2.
    if (verbe) {
        const int n = Longueur(maGraphie);
        // Folded in place first, so that the stems built below start from the folded text.
        DonneCasse(maGraphie, maGraphie, n);
        const int rangee = DonneNoRegleModele(monModeleVerbe);
        if (rangee >= 0) {
            const RadicalVerbeUsager& principal = TableRadicauxVerbes[rangee];
            coupe = principal.coupe;
            // Stem class in bits 16 and up, conjugation class in bits 8 to 15, model in the low
            // byte. A model without a row leaves this at 0 and the key uncut.
            morphologie = static_cast<std::uint32_t>(principal.classeRadical) << 16 |
                          static_cast<std::uint32_t>(principal.classeConjugaison) << 8 | monModeleVerbe;
            // Walks on to the row whose conjugation class is 0, skipping rows of other models, so
            // the table must keep that end row.
            for (int r = rangee + 1; TableRadicauxVerbes[r].classeConjugaison != 0; ++r) {
                const RadicalVerbeUsager& radical = TableRadicauxVerbes[r];
                if (radical.modele != monModeleVerbe || radical.coupe > n) continue;
                // The entry about to be added gives the field: entry 1 uses field 1, entry 4 the
                // reserve. Past that, field 5 would be the written form the stems are built from,
                // hence the stop.
                const int champ = monNbEntrees;  // MP, FS, FP, then the reserve
                if (champ > kChampReserve) break;
                char* texte = DonneForme(champ);
                // The stem is the written form less the cut, plus the replacement: a 7-byte
                // "appeler" with a cut of 2 and a replacement "l" would give "appell".
                const int garde = n - radical.coupe;
                const int ajout = static_cast<int>(std::strlen(radical.remplacement));
                if (garde + ajout >= static_cast<int>(kTailleForme)) continue;
                std::memmove(texte, maGraphie, static_cast<std::size_t>(garde));
                std::memcpy(texte + garde, radical.remplacement, static_cast<std::size_t>(ajout) + 1);
                ajoute(champ, kCelluleRadical,
                       static_cast<std::uint32_t>(radical.classeRadical) << 16 |
                           static_cast<std::uint32_t>(radical.classeConjugaison) << 8);
            }
        } else {
            coupe = 0;
        }
    } else if (EstFlechie(maCategorie)) {
        const bool ms = maFormeMS[0] != '\0', mp = maFormeMP[0] != '\0', fs = maFormeFS[0] != '\0',
                   fp = maFormeFP[0] != '\0';
        // One bit per form present: MS and FS give 1 | 4 = 5, the second case below.
        const int presentes = (ms ? 1 : 0) | (mp ? 2 : 0) | (fs ? 4 : 0) | (fp ? 8 : 0);
        int autre = -1;
        bool compareFeminin = false, comparePluriel = false;
        // With one or two forms, the missing gender or number is itself a class: 21 no feminine,
        // 22 no masculine, 4 no plural, 5 no singular. When two forms are present, comparing them
        // supplies the other class.
        switch (presentes) {
            case 1 | 2: classeFeminin = 21, comparePluriel = true, champBase = kChampMS, autre = kChampMP; break;
            case 1 | 4: classePluriel = 4, compareFeminin = true, champBase = kChampMS, autre = kChampFS; break;
            case 2 | 8: classePluriel = 5, compareFeminin = true, champBase = kChampMP, autre = kChampFP; break;
            case 4 | 8: classeFeminin = 22, comparePluriel = true, champBase = kChampFS, autre = kChampFP; break;
            case 1: classeFeminin = 21, classePluriel = 4, champBase = kChampMS; break;
            case 2: classeFeminin = 21, classePluriel = 5, champBase = kChampMP; break;
            case 4: classeFeminin = 22, classePluriel = 4, champBase = kChampFS; break;
            case 8: classeFeminin = 22, classePluriel = 5, champBase = kChampFP; break;
            default: champBase = kChampMS; break;
        }
        int commun = 0;
        if (compareFeminin) {
            DonneModeleParFormes(DonneForme(champBase), DonneForme(autre), 13, classeFeminin, commun);
            // Class 24 means the second form cannot be derived from the first, so it gets its own
            // entry; plural class 7 plays the same part below.
            if (classeFeminin == 24 && ajoute(autre, kCelluleFeminin, 0)) mesFormesExplicites = true;
        } else if (comparePluriel) {
            DonneModeleParFormes(DonneForme(champBase), DonneForme(autre), 14, classePluriel, commun);
            if (classePluriel == 7 && ajoute(autre, kCellulePluriel, 0)) mesFormesExplicites = true;
            if (classePluriel == 0) coupe = 1;
        } else if (autre < 0 && (presentes == 0 || (presentes & (presentes - 1)) != 0)) {
            // The full analysis.
            int f = -1, p = 0, a = -1, b = -1, ignore = 0;
            // Three comparisons: f is the feminine class of the singular, with p the length its
            // key keeps, a the plural class of the masculine and b that of the feminine. Only the
            // pair 6 and 6 settles the plural at once.
            DonneModeleParFormes(maFormeMS, maFormeFS, 13, f, p);
            DonneModeleParFormes(maFormeMS, maFormeMP, 14, a, ignore);
            DonneModeleParFormes(maFormeFS, maFormeFP, 14, b, ignore);
            classeFeminin = f;
            classePluriel = a == 6 && b == 6 ? 6 : -1;
            const int n = Longueur(maFormeMS);
            bool irregulier = false;  // step 6
            const auto ajouteFS = [&] {
                if (ajoute(kChampFS, kCelluleFeminin, 0)) mesFormesExplicites = true;
            };
            if (f < 20 && classePluriel == 6) {
                // The main key stops where the feminine departs from MS: with n = 6 and p = 4 the
                // cut is 2.
                coupe = n - p;
            } else if (b != 2) {
                if (f == 24) {
                    ajouteFS();
                    irregulier = classePluriel == -1;
                } else if (f == 23) {
                    irregulier = classePluriel == -1;
                } else if (classePluriel != 6) {
                    // The feminine class found is given up for 24 and FS is stored whole, because
                    // the plural is about to be stored form by form too.
                    classeFeminin = 24;
                    ajouteFS();
                    irregulier = true;
                }
            } else {
                if (f < 20)
                    coupe = n - p;
                else if (a == 0 && n > 0) {
                    coupe = 1;
                    classePluriel = 0;
                }
                if (classePluriel == -1) {
                    // Here the feminine plural is of class 2, so the masculine one decides: 6 is
                    // recorded as 3, 0 to 2 stand as they are, and anything else is irregular.
                    if (a == 6)
                        classePluriel = 3;
                    else if (a >= 0 && a < 3)
                        classePluriel = a;
                    else
                        irregulier = true;
                }
                // Every form of a word of feminine class 24 gets its key.
                if (f == 24) ajouteFS();
            }
            if (irregulier) {
                classePluriel = 7;
                if (ajoute(kChampMP, kCellulePluriel, 0)) mesFormesExplicites = true;
                // When both plurals are spelled alike, the MP entry serves for both, and
                // DescripteurForme marks it as being of both genders.
                if (!Egales(maFormeFP, maFormeMP) && ajoute(kChampFP, kCelluleFemininPluriel, 0))
                    mesFormesExplicites = true;
            }
            if (coupe < 0 || coupe > n) coupe = 0;
        }
        // An empty base: MS, and the written form when MS is empty too (a
        // word never goes without a key).
        if (DonneForme(champBase)[0] == '\0') {
            // The cut is dropped with the base, as it was measured on another form.
            champBase = maFormeMS[0] != '\0' ? kChampMS : kChampGraphie;
            coupe = 0;
        }
        const char* base = DonneForme(champBase);
        const int nBase = Longueur(base);
        // Notes that the separately stored MP is just the base plus an 's'; it becomes a flag in
        // the morphology word.
        const bool p = classePluriel == 7 && Longueur(maFormeMP) == nBase + 1 &&
                       std::strncmp(maFormeMP, base, static_cast<std::size_t>(nBase)) == 0 && maFormeMP[nBase] == 's';
        // Plural class in the low 4 bits, feminine class from bit 4, explicit forms at bit 9, the
        // 's' flag at bit 14. Classes 7 and 24 with explicit forms give 7 + 384 + 512 = 903, and
        // 17287 with the flag.
        morphologie = static_cast<std::uint32_t>(classePluriel + 16 * classeFeminin +
                                                 512 * ((mesFormesExplicites ? 1 : 0) + 32 * (p ? 1 : 0)));
    }
    // 3.
    EntreeDicoUsager& principale = mesEntrees[0];
    const char* base = DonneForme(champBase);
    const int nBase = Longueur(base);
    principale.monCode = kCelluleGraphie;
    principale.monChampTexte = static_cast<std::int8_t>(champBase);
    principale.maLongueurTexte = nBase;
    principale.maClasseCasse = Replie(base, nBase, principale.maCle);
    // The key text stays whole in maCle; only its length is shortened, and it is held at 0 or more
    // before the conversion to unsigned.
    principale.maLongueurCle = static_cast<std::uint32_t>(std::max(0, Longueur(principale.maCle) - coupe));
    // The text is kept when the folded key is not enough to give it back: case class 4, a word
    // with secondary entries, or a verb.
    principale.mStockeTexte = principale.maClasseCasse == kClasseCasseIrreguliere || monNbEntrees > 1 || verbe;
    principale.mInsereCle = true;
    // 4.
    if (maSorte != kSorteAucune && maSorte != kVerbe) {
        const char* cle = principale.maCle;
        // Tested on the folded key, so capitals count too: "Yaourt" sets the bit, "Yves" does not
        // because a consonant follows. It must come before the attributes are written to the
        // record.
        if (cle[0] == 'h' ||
            (cle[0] == 'y' && ClasseCar(cle[1]) != kClasseMinConsonne && ClasseCar(cle[1]) != kClasseMajConsonne))
            mesAttributs |= kAttributAspire;
    }
    // 5.
    std::uint8_t* o = principale.monEnregistrement;
    EcrisGrosBoutiste(o, morphologie, 4);
    // Kind in the low 4 bits, case class in bits 4 to 6: kind 4 with case class 1 gives 0x14.
    o[4] = static_cast<std::uint8_t>((maSorte & 0x0F) | ((principale.maClasseCasse & 0x07) << 4));
    EcrisGrosBoutiste(o + 5, maPositionDefinition & 0xFFFFFF, 3);
    o[8] = static_cast<std::uint8_t>(mesAttributs & 0xFF);
    o[9] = static_cast<std::uint8_t>(mesAttributs >> 8);
    // 6.
    bool avecFemininPluriel = false;
    // Settled before any descriptor is computed, since the feminine plural comes after the entries
    // whose descriptors depend on it.
    for (int i = 1; i < monNbEntrees; ++i) avecFemininPluriel |= mesEntrees[i].monCode == kCelluleFemininPluriel;
    for (int i = 1; i < monNbEntrees; ++i) {
        EntreeDicoUsager& e = mesEntrees[i];
        const char* texte = DonneForme(e.monChampTexte);
        e.maLongueurTexte = Longueur(texte);
        e.mStockeTexte = true;
        e.mInsereCle = true;
        e.maLongueurEnregistrement = kLongueurEnregistrementSecondaire;
        e.maClasseCasse = Replie(texte, e.maLongueurTexte, e.maCle);
        e.maLongueurCle = static_cast<std::uint32_t>(std::strlen(e.maCle));
        // Verb stems keep the descriptor set when they were added; other forms have had 0 until
        // now.
        if (!verbe) e.monDescripteur = DescripteurForme(e.monCode, classeFeminin, avecFemininPluriel);
    }
}

// Code 1 gives 17 when a feminine plural is stored apart and 18 otherwise. Code 2 gives 18 for
// class 22, 10 for class 21, and for other classes 26, or 10 when the feminine plural has its own
// entry. Code 3 gives 18.
std::uint32_t DescripteurForme(std::uint8_t code, int classeFeminin, bool avecFemininPluriel)
{
    int genre = 1, nombre = 2;
    switch (code) {
        case 1:
            genre = 2;
            if (avecFemininPluriel) nombre = 1;
            break;
        case 2:
            if (classeFeminin == 22)
                genre = 2;
            else if (classeFeminin != 21 && !avecFemininPluriel)
                genre = 3;
            break;
        case 3: genre = 2; break;
        default: break;
    }
    return static_cast<std::uint32_t>(8 * genre + nombre);
}

// Must follow PrepareEntrees, which sets the record's length and clears the cell count. A second
// call without it would append the same cells again.
void MotDicoUsager::DonneAttributs()
{
    EntreeDicoUsager& e = mesEntrees[0];
    const auto cellule = [&](int code, std::uint32_t valeur) {
        // After the 10-byte header and the cells before it; the record's
        // length keeps room for the text's cell after the last.
        const std::size_t position = 10 + 4 * static_cast<std::size_t>(monNbAttributsMoteur);
        // A cell that would overrun the record is dropped. At most four are written here, since
        // the three tied to a kind exclude one another, so the length goes from 16 to 32 at most.
        if (e.maLongueurEnregistrement + 4 > EntreeDicoUsager::kTailleEnregistrement) return;
        std::uint8_t* o = e.monEnregistrement + position;
        o[0] = CelluleDeCodeMoteur(code);
        EcrisGrosBoutiste(o + 1, valeur & 0xFFFFFF, 3);
        e.maLongueurEnregistrement += 4;
        ++monNbAttributsMoteur;
    };
    if (monMasqueAppelant > 1) cellule(2899, monMasqueAppelant);
    if (maSorte == kAcronyme) cellule(450, 0);
    if (maSorte == kNomPropre && (mesAttributs & 0x0800) != 0) cellule(451, 0);
    if (maSorte == kLocutionLatine) cellule(461, static_cast<std::uint32_t>(DonneIndexLocutionLatine(maCategorie)));
    if (monNePasUtiliserPourAnalyse) cellule(1293, 0);
    cellule(437, monEtat);
}

char* MotDicoUsager::DonneForme(int champ)
{
    // Casting away const is sound because this overload is called on a non-const record.
    return const_cast<char*>(static_cast<const MotDicoUsager*>(this)->DonneForme(champ));
}

const char* MotDicoUsager::DonneForme(int champ) const
{
    switch (champ) {
        case 0: return maFormeMS;
        case 1: return maFormeMP;
        case 2: return maFormeFS;
        case 3: return maFormeFP;
        case 4: return maFormeReserve;
        case 5: return maGraphie;
        default: return nullptr;
    }
}

std::uint16_t DonneSorteDeCategorie(std::uint16_t categorie)
{
    // Kinds 6 and 8 cannot come out of this search, because earlier rows hold their categories; a
    // caller that wants them must decide by other means.
    for (const LigneSorteMot& s : TableSortes)
        if (s.categorie == categorie) return s.sorte;
    return MotDicoUsager::kSorteAucune;
}

bool EstCategorieLocutionLatine(std::uint16_t categorie)
{
    return categorie == MotDicoUsager::kCategorieAdjectif || categorie == MotDicoUsager::kCategorieAdverbe;
}

int DonneIndexLocutionLatine(std::uint16_t categorie)
{
    return categorie == MotDicoUsager::kCategorieAdverbe ? 1 : 0;
}

int ChercheLocutionLatine(const char* nom)
{
    if (nom != nullptr)
        for (int i = 0; i < kNbLocutionsLatines; ++i)
            if (std::strcmp(TableLocutionsLatines[i].nom, nom) == 0) return i;
    return -1;
}

std::uint16_t DonneAttributsParDefaut(std::uint16_t sorte)
{
    switch (sorte) {
        case MotDicoUsager::kAdverbe:
        case MotDicoUsager::kInterjection: return 0x0010;
        case MotDicoUsager::kNom: return 0x0044;
        case MotDicoUsager::kNomPropre: return 0x2000;
        case MotDicoUsager::kAcronyme: return 0x0002;
        default: return 0;
    }
}

std::uint16_t FiltreAttributsSelonCategorie(std::uint16_t categorie, std::uint16_t attributs)
{
    // The masks apply to separate bytes: for a noun 0x2045 becomes 0x44, while for a proper noun
    // 0x2F44 keeps its low byte whole and becomes 0x2844.
    const auto b0 = static_cast<std::uint16_t>(attributs & 0xFF);
    const auto b1 = static_cast<std::uint16_t>(attributs >> 8);
    switch (categorie) {
        case MotDicoUsager::kCategorieInterjection:
        case MotDicoUsager::kCategorieAdverbe: return b0 & 0xF0;
        case MotDicoUsager::kCategorieNom: return b0 & 0xFE;
        case MotDicoUsager::kCategorieAdjectif: return b0 & 0xE0;
        case MotDicoUsager::kCategorieNomPropre: return static_cast<std::uint16_t>(((b1 & 0xF8) << 8) | b0);
        default: return attributs;
    }
}

int CodeMoteurDeCellule(std::uint8_t cellule)
{
    return cellule >= 1 && cellule <= 12 ? kCodesCellules[cellule] : kCodesCellules[kCelluleGraphie];
}

std::uint8_t CelluleDeCodeMoteur(int code)
{
    // Starts at 1 because slot 0 is no cell. An unknown code gives the same byte as 2927, so the
    // way back through CodeMoteurDeCellule returns 2927, not the code given.
    for (int c = 1; c <= 12; ++c)
        if (kCodesCellules[c] == code) return static_cast<std::uint8_t>(c);
    return kCelluleGraphie;
}
