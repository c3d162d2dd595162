/*
 * Builds French glosses from class codes, relation codes and nested lists of conditions, as XML,
 * HTML or plain text. Conditions reads a list into memory; small analysers pick out a class, a
 * complement, a sex or a degree; the noun phrase functions turn these into words with article,
 * elision and plural; and the last functions add usage marks and the pieces of the format. Noun
 * phrases are recursive, since a complement is itself a class with its own list, and a counter
 * kept per thread limits how deep DonneNomClasse goes. Text is handled in Mac Roman, one byte per
 * character, which the tests on first and last letters rely on. An empty string means "no gloss",
 * and callers test for it before adding an article or a preposition.
 */
#include "dictionaries/articles/glosses/GlosesRelations.h"

#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/bytes/TableCarsMacRoman.h"
#include "base/containers/PetitesTables.h"
#include "base/text/UniChaineHTML.h"
#include "dictionaries/articles/TableMarquesUsage.h"
#include "dictionaries/articles/glosses/ReserveTextesGloses.h"
#include "dictionaries/articles/glosses/TextesGloses.h"
#include "engine/lexicon/IterCondCooc.h"
#include "settings/Prefs.h"

namespace gloses {

// Hexadecimal RGB digits without a "#"; DonnePieces adds one in front of the title colour.
const char* const kCouleurTitre = "006600";
const char* const kCouleurDomaine = "000000";
const char* const kCouleurTresFamilier = "660000";
const char* const kCouleurUsage = "000066";

namespace {

// Condition codes.
constexpr uint16_t kClasse = 692;
constexpr uint16_t kComplementDe = 939;
constexpr uint16_t kMasculin = 1387;
constexpr uint16_t kFeminin = 1388;
constexpr uint16_t kSexeAutre = 1389;
constexpr uint16_t kNegation = 731;
constexpr uint16_t kAbsence = 599;
constexpr uint16_t kArret = 2312;
constexpr uint16_t kMarques = 2372;
constexpr uint16_t kClasseFonction = 2373;
constexpr uint16_t kPremierDegre = 589;
constexpr uint16_t kDernierDegre = 704;
constexpr uint16_t kSorteGroupe = 845;
constexpr uint16_t kGloseExplicite = 2816;
// Relations.
constexpr uint16_t kGroupe = 581;
constexpr uint16_t kPartie = 582;
constexpr uint16_t kClasseDe = 583;
// This is 581 + 8, the last of the nine relations that a combined code can hold. The number also
// opens the range of degree conditions, but the two are never compared with each other: one is a
// relation argument, the other a code read from a list.
constexpr uint16_t kDerniereRelation = 589;
// Classes.
constexpr uint16_t kDerniereClasse = 2008;
constexpr uint16_t kChose = 1511;
constexpr uint16_t kEtreHumain = 1645;
constexpr uint16_t kAnimal = 1466;
constexpr uint16_t kAnimalEvolue = 1607;
constexpr uint16_t kMamelle = 1963;
constexpr uint16_t kPied = 1954;
// Combined codes: 10000 + 555 n + k, relation 581 + n on class 1454 + k.
constexpr uint32_t kPremierCombine = 10000;
// Nine relations of 555 classes give 4995 codes, 10000 to 14994. For example 10746 is 10000 + 555
// + 191: relation 582 on class 1645.
constexpr uint32_t kNbCombines = 9 * kNbClasses;

// A list gives at most this many conditions; glosses nest at most this many
// noun phrases (data whose lists loop ends there).
constexpr int kMaxConditions = 64;
constexpr int kMaxProfondeur = 8;

// Converted to Mac Roman, so the apostrophe is a single byte like the other letters of the
// glosses.
const char* const kApostrophe = "’"_mr;

// Depending on the code, the value is the number of a nested list, the number of a text
// (kGloseExplicite) or nothing that is read. Code that goes down into a value must therefore check
// the code first.
struct Condition {
    uint16_t code;
    uint32_t valeur;
};

// Copies the conditions out in list order, so callers can count them and look at the first one.
// List 0 is the empty list and does not start an iterator.
std::vector<Condition> Conditions(uint32_t liste)
{
    std::vector<Condition> r;
    if (liste == 0) return r;
    IterCondCooc it(liste, 5);
    typCondCooc c;
    while (static_cast<int>(r.size()) < kMaxConditions && it.Suivant(c)) r.push_back({c.monCode, c.maValeur});
    return r;
}

bool EstClasse(uint32_t code)
{
    return code >= kPremiereClasse && code <= kDerniereClasse;
}

// The upper bound is exclusive. It guarantees that the quotient by kNbClasses stays in 0 to 8 and
// the remainder in 0 to 554, so both parts decode to a relation and a class in range.
bool EstCombine(uint32_t code)
{
    return code >= kPremierCombine && code < kPremierCombine + kNbCombines;
}

// The depth of the noun phrases being built on this thread.
thread_local int gProfondeur = 0;

// Counts one DonneNomClasse call for as long as the object lives, so each early return gives the
// level back. Copying is forbidden because a copy would decrement without having incremented.
struct Profondeur {
    Profondeur() { ++gProfondeur; }
    ~Profondeur() { --gProfondeur; }
    Profondeur(const Profondeur&) = delete;
    Profondeur& operator=(const Profondeur&) = delete;
    // The counter is raised before this test: eight nested calls pass and the ninth is refused.
    bool Depassee() const { return gProfondeur > kMaxProfondeur; }
};

// Compares the folded form of the letter; "y" counts as a vowel.
bool EstVoyelle(char c)
{
    const unsigned char p = InfoCar(c).plie;
    return p == 'a' || p == 'e' || p == 'i' || p == 'o' || p == 'u' || p == 'y';
}

// Used where an article or "de" meets a noun: "h" elides like a vowel, so "homme" gives "d’homme".
bool EstVoyelleOuH(char c)
{
    return EstVoyelle(c) || InfoCar(c).plie == 'h';
}

bool CommenceParVoyelleOuH(const std::string& t)
{
    return !t.empty() && EstVoyelleOuH(t.front());
}

std::string Majuscule(std::string t)
{
    if (!t.empty()) {
        // Only lower-case letters are changed. The table gives the other case, so without this
        // test a capital would be turned into a small letter.
        const unsigned char classe = ClasseCar(t.front());
        if (classe == kClasseMinConsonne || classe == kClasseMinVoyelle)
            t.front() = static_cast<char>(InfoCar(t.front()).autreCasse);
    }
    return t;
}

// The pieces of a format.
struct Pieces {
    std::string ouverture;
    std::string fermeture;
    const char* ouvreClasse;
    const char* fermeClasse;
};

const Pieces& DonnePieces(uint8_t format)
{
    static const Pieces kPieces[] = {
        {"", "", "<etiquette>", "</etiquette>"},
        {std::string("<b><font color=\"#") + kCouleurTitre + "\">", "</font></b>", " (", ")"},
        {"", "", " (", ")"},
    };
    // Rows follow the order of the format codes; a format above kTexte falls back to plain text
    // instead of reading past the table.
    return kPieces[format <= kTexte ? format : static_cast<uint8_t>(kTexte)];
}

// M, a space when M is not empty, then the opening, G and the closing in
// formats 1 and 2; M then G in format 0.
std::string Assemble(const std::string& marques, const std::string& glose, uint8_t format)
{
    if (format == kXML) return marques + glose;
    const Pieces& p = DonnePieces(format);
    std::string r = marques;
    // The space is added only after marks, so a gloss without marks does not start with a blank.
    if (!r.empty()) r += ' ';
    return r + p.ouverture + glose + p.fermeture;
}

// The Mac Roman text of a UniChaine (the HTML pieces).
std::string MacRoman(const UniChaine& texte)
{
    return texte.PreteCString(UniChaine::kCodageMacRoman);
}

// The outer font element of the HTML marks, with the metalinguistic font.
const std::string& OuverturePoliceMarques()
{
    thread_local std::string ouverture;
    std::string police;
    if (Prefs* prefs = Prefs::DonneInstance()) police = prefs->DonneNomPolice(1).PreteCString(UniChaine::kCodageUTF8);
    UniChaineHTML html;
    html.OuvrePolice(police.empty() ? nullptr : police.c_str(), nullptr, nullptr, "font-size : 70%;");
    // Rebuilt at each call, so a change of the font preference is taken up at once. The reference
    // returned holds only until the next call on the same thread.
    ouverture = MacRoman(html);
    return ouverture;
}

const std::string& FermeturePolice()
{
    // The closing tag does not depend on the preferences, so it is built once.
    static const std::string kFermeture = [] {
        UniChaineHTML html;
        html.FermePolice();
        return MacRoman(html);
    }();
    return kFermeture;
}

}  // namespace

// ---------------------------------------------------------------------------
// Condition lists

ClasseEtListe DonneClasseUnique(uint32_t liste)
{
    for (const Condition& c : Conditions(liste)) {
        if (c.code != kClasse) continue;
        const std::vector<Condition> sous = Conditions(c.valeur);
        // The first class condition decides: if its list does not hold exactly one condition, the
        // answer is "not found", even if another class condition follows.
        if (sous.size() != 1) return {};
        return {true, sous[0].code, sous[0].valeur};
    }
    return {};
}

// Finds the complement written in either of two shapes: the class directly in the nested list, or
// wrapped in a further kClasse condition. 939 holding 1645 and 939 holding 692 holding 1645 both
// give class 1645, with the list attached to that class.
ClasseEtListe DonneComplement(uint32_t liste)
{
    for (const Condition& c : Conditions(liste)) {
        if (c.code != kComplementDe || c.valeur == 0) continue;
        const std::vector<Condition> sous = Conditions(c.valeur);
        if (sous.empty()) continue;
        if (sous[0].code == kClasse) return DonneClasseUnique(c.valeur);
        return {true, sous[0].code, sous[0].valeur};
    }
    return {};
}

uint16_t DonneSexe(uint32_t liste)
{
    for (const Condition& c : Conditions(liste))
        if (c.code == kMasculin || c.code == kFeminin || c.code == kSexeAutre) return c.code;
    return 0;
}

// Recognises a list made of one condition that itself holds one condition. 731 holding only 599
// gives c1 = 731 and c2 = 599; a list of two conditions leaves both at 0.
void DonneConditionsUniques(uint32_t liste, uint16_t& c1, uint16_t& c2)
{
    c1 = c2 = 0;
    const std::vector<Condition> conditions = Conditions(liste);
    if (conditions.size() != 1) return;
    c1 = conditions[0].code;
    // The value of this code is not opened as a list, so c2 stays 0.
    if (c1 == kArret) return;
    const std::vector<Condition> sous = Conditions(conditions[0].valeur);
    if (sous.size() == 1) c2 = sous[0].code;
}

// Accepts a list made only of class and degree conditions. Any other code makes the whole analysis
// fail and drops what was read before it. An empty list succeeds, with neither class nor degree; a
// repeated condition replaces the earlier one.
AnalyseFonction AnalyseConditionsFonction(uint32_t liste)
{
    AnalyseFonction a;
    for (const Condition& c : Conditions(liste)) {
        if (c.code == kClasseFonction) {
            const std::vector<Condition> sous = Conditions(c.valeur);
            if (sous.size() != 1) return {};
            a.classe = sous[0].code;
            a.listeClasse = sous[0].valeur;
        } else if (c.code >= kPremierDegre && c.code <= kDernierDegre) {
            a.degre = c.code;
        } else {
            return {};
        }
    }
    a.reussie = true;
    return a;
}

// The value of the condition is a text number in the reserve. The first such condition is used,
// its straight apostrophes become typographic ones like those of the built glosses, and its first
// letter is capitalised. An empty result tells callers to build the gloss themselves.
std::string DonneGloseExplicite(uint32_t liste)
{
    for (const Condition& c : Conditions(liste)) {
        if (c.code != kGloseExplicite) continue;
        std::string t = DonneReserveTextesGloses().DonneTexte(c.valeur);
        std::string r;
        for (const char o : t) {
            if (o == '\'')
                r += kApostrophe;
            else
                r += o;
        }
        return Majuscule(r);
    }
    return {};
}

std::string EcrisMarquesGlose(uint32_t liste, uint8_t format, bool abrege)
{
    std::string r;
    for (const Condition& c : Conditions(liste)) {
        if (c.code != kMarques) continue;
        for (const Condition& m : Conditions(c.valeur)) {
            const int code = m.code;
            // Abbreviated output leaves out the marks above 87, in each format.
            if (abrege && code > 87) continue;
            const char* brut = abrege ? AbreviationMarque(code) : LibelleMarque(code);
            // A code without a label gives an empty text, as a std::string must not be built from
            // a null pointer.
            const std::string texte = brut != nullptr ? brut : "";
            // The kind is tested before the code, so a domain or very familiar mark keeps its own
            // type or colour even above 148.
            const uint8_t type = DonneTypeMarque(code);
            if (format == kXML) {
                // Codes without a kind (149 and above) open no mark element:
                // nothing is written for them, so no closing is left alone.
                const char* ouverture = type == Marque::kDomaine        ? "<marque type=\"domaine\">"
                                        : type == Marque::kTresFamilier ? "<marque type=\"tresfam\">"
                                        : code <= 148                   ? "<marque type=\"usage\">"
                                                                        : nullptr;
                if (ouverture == nullptr) continue;
                r += "<liste type=\"marque\">";
                r += ouverture;
                r += texte + "</marque></liste>";
            } else if (format == kHTML) {
                r += OuverturePoliceMarques();
                r += "<font size=\"-1\"";
                const char* couleur = type == Marque::kDomaine        ? kCouleurDomaine
                                      : type == Marque::kTresFamilier ? kCouleurTresFamilier
                                      : code <= 148                   ? kCouleurUsage
                                                                      : nullptr;
                if (couleur != nullptr) r += std::string("color=\"") + couleur + "\"";
                r += ">[" + texte + "]</font>";
                r += FermeturePolice();
            } else {
                r += "[" + texte + "]";
            }
        }
    }
    return r;
}

// Follows the same two levels of lists as EcrisMarquesGlose, but without the limit at 87. Codes
// are added to what the set already holds, and a repeated one counts once.
void CollecteMarquesGlose(uint32_t liste, std::set<uint16_t>& codes)
{
    for (const Condition& c : Conditions(liste))
        if (c.code == kMarques)
            for (const Condition& m : Conditions(c.valeur)) codes.insert(m.code);
}

// ---------------------------------------------------------------------------
// Noun phrases

NomClasse DonneNomClasse(uint16_t classe, uint32_t liste, bool pluriel)
{
    NomClasse n;
    // The returned name is empty for a code outside the class range; callers take that as "no
    // noun" and write no article.
    if (!EstClasse(classe)) return n;
    const Profondeur profondeur;
    if (profondeur.Depassee()) return n;
    const ClasseEtListe complement = DonneComplement(liste);
    // Sex is read only for the class of human beings. With kSexeAutre none of the special words
    // fits, and the name comes from the table.
    const uint16_t sexe = classe == kEtreHumain ? DonneSexe(liste) : 0;
    if (sexe == kMasculin || sexe == kFeminin) {
        n.texte = sexe == kMasculin ? (pluriel ? "hommes" : "homme") : (pluriel ? "femmes" : "femme");
        n.masculin = sexe == kMasculin;
        n.defini = true;
    } else if (classe == kMamelle && complement.trouvee && EstAscendantSemantique(kEtreHumain, complement.classe) &&
               DonneSexe(complement.liste) == kFeminin) {
        n.texte = pluriel ? "seins" : "sein";
        n.masculin = true;
        n.defini = true;
        // The word already implies its complement, so the common ending below must not add it.
        n.complet = true;
    } else if (classe == kPied && complement.trouvee && EstAscendantSemantique(kAnimal, complement.classe)) {
        // Unlike the case above, the complement is still added after the word.
        n.texte = pluriel ? "pattes" : "patte";
        n.masculin = false;
        n.defini = true;
    } else {
        const NomClasseSemantique& nom = DonneNomClasseSemantique(classe);
        const std::string texte = nom.texte;
        const std::size_t barre = texte.find('|');
        if (barre != std::string::npos) {
            // A "|" separates a singular from an irregular plural: "cheval|chevaux" gives
            // "chevaux" when pluriel is set and "cheval" otherwise.
            n.texte = pluriel ? texte.substr(barre + 1) : texte.substr(0, barre);
        } else if (!pluriel || texte.empty()) {
            n.texte = texte;
        } else {
            // An "s" before every space that does not follow one, and at the
            // end unless the text ends in "s".
            for (std::size_t i = 0; i < texte.size(); ++i) {
                // "être humain" gets an "s" before its space and another at its end: "êtres
                // humains".
                if (texte[i] == ' ' && i > 0 && texte[i - 1] != 's') n.texte += 's';
                n.texte += texte[i];
            }
            if (n.texte.back() != 's') n.texte += 's';
        }
        n.masculin = !nom.feminin;
        n.defini = nom.defini;
    }
    if (!n.complet && complement.trouvee && !n.texte.empty()) {
        // This is where the recursion happens: the complement becomes a noun phrase through
        // DonneGroupeDe, which can come back here with the list of the complement.
        const std::string de = DonneGroupeDe(complement.classe, complement.liste);
        if (!de.empty()) n.texte += " " + de;
    }
    return n;
}

NomClasse DonneNomClasseOuAbsence(uint16_t classe, uint32_t liste)
{
    uint16_t c1 = 0, c2 = 0;
    DonneConditionsUniques(liste, c1, c2);
    // A list that is only "negation of absence codes" (731 holding 599) changes the phrase itself:
    // the class becomes the complement of "absence".
    if (c1 == kNegation && c2 == kAbsence) {
        NomClasse n;
        const std::string de = DonneDeSingulier(classe, liste);
        if (de.empty()) return n;
        n.texte = "absence " + de;
        // Gender and article now belong to "absence", not to the class: a caller that adds "de"
        // gets "de l’absence".
        n.masculin = false;
        n.defini = true;
        return n;
    }
    return DonneNomClasse(classe, liste, false);
}

namespace {

// Puts "de" before a noun without any article, for phrases such as "groupe de femmes". An empty
// noun gives an empty result, so no lone "de" is written.
std::string AvecDe(const std::string& nom)
{
    if (nom.empty()) return {};
    return CommenceParVoyelleOuH(nom) ? std::string("d") + kApostrophe + nom : "de " + nom;
}

}  // namespace

std::string DonneDePluriel(uint16_t classe, uint32_t liste)
{
    return AvecDe(DonneNomClasse(classe, liste, true).texte);
}

std::string DonneDeSingulier(uint16_t classe, uint32_t liste)
{
    return AvecDe(DonneNomClasse(classe, liste, false).texte);
}

// Drops the last letter of the first text when two vowels meet: "de" and "un" give "d’un", while
// "par" and "un" stay apart. The length test keeps "à", a single byte in Mac Roman, from being
// elided: "à un". An "h" does not elide here.
std::string JoinsAvecElision(const std::string& texte, const std::string& mot)
{
    if (texte.size() >= 2 && EstVoyelle(texte.back()) && !mot.empty() && EstVoyelle(mot.front()))
        return texte.substr(0, texte.size() - 1) + kApostrophe + mot;
    return texte + " " + mot;
}

// Builds preposition, article and noun. The contracted form is passed by the caller because it
// replaces both the preposition and a masculine "le". The code may be a plain class or a combined
// one; an empty result means that no phrase can be made.
std::string DonneGroupePrepositionnel(uint32_t code, uint32_t liste, const std::string& preposition,
                                      const std::string& contractee)
{
    uint32_t classe = code;
    if (EstCombine(code)) {
        const uint32_t n = (code - kPremierCombine) / kNbClasses;
        const uint16_t relation = static_cast<uint16_t>(kGroupe + n);
        if (relation == kGroupe || relation == kPartie) {
            const std::string g = GloseCodeCombine(code, liste, false, true);
            if (g.empty()) return {};
            return JoinsAvecElision(preposition, relation == kGroupe ? "un" : "une") + " " + g;
        }
        if (relation != kClasseDe) return {};
        // Relation 583 names the class itself, so the code is reduced to it: 11301 is 10000 + 2 x
        // 555 + 191, which gives class 1645.
        classe = kPremiereClasse + (code - kPremierCombine) % kNbClasses;
    }
    if (!EstClasse(classe)) return {};
    const NomClasse n = DonneNomClasseOuAbsence(static_cast<uint16_t>(classe), liste);
    if (n.texte.empty()) return {};
    const bool voyelle = CommenceParVoyelleOuH(n.texte);
    std::string article;
    // The vowel test comes before the gender, since the contraction is not used before a vowel or
    // "h": "de l’homme", not "du homme". Otherwise a definite noun gives "du sein" or "de la
    // patte", and an indefinite one takes "un" or "une".
    if (n.defini && voyelle)
        article = preposition + " l" + kApostrophe;
    else if (n.defini)
        article = n.masculin ? contractee + " " : preposition + " la ";
    else
        article = JoinsAvecElision(preposition, n.masculin ? "un" : "une") + " ";
    return article + n.texte;
}

std::string DonneGroupeDe(uint32_t code, uint32_t liste)
{
    return DonneGroupePrepositionnel(code, liste, "de", "du");
}

std::string DonneGroupeA(uint32_t code, uint32_t liste)
{
    return DonneGroupePrepositionnel(code, liste, "à"_mr, "au");
}

// "par" does not contract, so the masculine form is written out in full.
std::string DonneGroupePar(uint32_t code, uint32_t liste)
{
    return DonneGroupePrepositionnel(code, liste, "par", "par le");
}

// ---------------------------------------------------------------------------
// Relations

std::string DonneNomRelation(uint16_t relation, uint16_t classe, uint32_t liste, bool majuscule)
{
    std::string nom;
    if (relation == kPartie) {
        nom = "partie";
    } else if (relation == kGroupe) {
        nom = "groupe";
        for (const Condition& c : Conditions(liste)) {
            if (c.code != kSorteGroupe) continue;
            const std::vector<Condition> sous = Conditions(c.valeur);
            if (sous.empty() || sous[0].code < 3000 || sous[0].code > 6000) continue;
            // Only 3002 changes the word; another code of the range keeps "groupe". The first
            // condition with a code in the range ends the search.
            if (sous[0].code == 3002) nom = EstAscendantSemantique(kAnimalEvolue, classe) ? "couple" : "paire";
            break;
        }
    }
    return majuscule ? Majuscule(nom) : nom;
}

// Two lists with different roles: liste qualifies the class, listeComplement gives the complement
// of the relation as a whole and is read only when relation is not 0. An unsupported relation
// gives an empty text.
std::string GloseRelationClasse(uint16_t relation, uint16_t classe, uint32_t listeComplement, uint32_t liste,
                                bool majuscule, bool classesGenerales)
{
    std::string r;
    if (relation != 0) {
        if (relation < kGroupe || relation > kDerniereRelation) return {};
        if (relation == kClasseDe) {
            r = DonneNomClasseOuAbsence(classe, liste).texte;
            if (majuscule) r = Majuscule(r);
        } else if (relation == kGroupe || relation == kPartie) {
            r = DonneNomRelation(relation, classe, liste, majuscule);
            // The general class kChose adds nothing, so only the relation word remains: "partie"
            // or "groupe".
            if (classe != kChose) {
                const std::string suite =
                    relation == kPartie ? DonneGroupeDe(classe, liste) : DonneDePluriel(classe, liste);
                if (!suite.empty()) r += " " + suite;
            }
        } else {
            return {};  // 584 to 589
        }
        const ClasseEtListe complement = DonneComplement(listeComplement);
        if (complement.trouvee && !r.empty()) {
            const std::string de = DonneGroupeDe(complement.classe, complement.liste);
            if (!de.empty()) r += " " + de;
        }
        return r;
    }
    // Very general classes are named only when the caller asks for them, so that a bracket after a
    // gloss is not filled with an empty notion.
    const bool generale = classe == kChose || (classe >= 1513 && classe <= 1516) || (classe >= 1518 && classe <= 1522);
    if (!EstClasse(classe) || (generale && !classesGenerales)) return {};
    r = DonneNomClasseOuAbsence(classe, liste).texte;
    return majuscule ? Majuscule(r) : r;
}

// The list changes role with the kind of code: for a combined code it holds the complement of the
// relation, for a plain class it qualifies the class. Any other code gives an empty text.
std::string GloseCodeCombine(uint32_t code, uint32_t liste, bool majuscule, bool classesGenerales)
{
    if (EstCombine(code)) {
        const uint32_t n = (code - kPremierCombine) / kNbClasses;
        const uint32_t k = (code - kPremierCombine) % kNbClasses;
        return GloseRelationClasse(static_cast<uint16_t>(kGroupe + n), static_cast<uint16_t>(kPremiereClasse + k),
                                   liste, 0, majuscule, classesGenerales);
    }
    if (EstClasse(code))
        return GloseRelationClasse(0, static_cast<uint16_t>(code), 0, liste, majuscule, classesGenerales);
    return {};
}

namespace {

// Replaces the "*" of a degree word and the letter after it by "’".
std::string Elide(const std::string& degre, std::size_t etoile)
{
    // For "peu d*e", with the star at 5, this gives "peu d’". The length test covers a star that
    // is the last character, where substr would throw.
    return degre.substr(0, etoile) + kApostrophe + (etoile + 2 <= degre.size() ? degre.substr(etoile + 2) : "");
}

// The form used before a consonant: "peu d*e" becomes "peu de".
std::string SansEtoile(std::string degre)
{
    const std::size_t etoile = degre.find('*');
    if (etoile != std::string::npos) degre.erase(etoile, 1);
    return degre;
}

}  // namespace

// Works in two ways. Seven codes have a fixed opening followed by a class in a prepositional
// phrase; the others take a model text in which a degree word is placed, with an optional class
// after it.
std::string GloseFonctionLexicale(uint16_t code, uint32_t liste, bool majuscule, uint8_t format)
{
    const char* derivation = nullptr;
    // Most of the fixed openings call for "à"; the cases that need "par" or "de" replace this
    // pointer.
    std::string (*groupe)(uint32_t, uint32_t) = DonneGroupeA;
    switch (code) {
        case 855: derivation = "Relatif "; break;
        case 882: derivation = "Destiné "_mr; break;
        case 885: derivation = "Semblable "; break;
        case 847: derivation = "Qui se déplace grâce "_mr; break;
        case 857:
            derivation = "Causé "_mr;
            groupe = DonneGroupePar;
            break;
        case 867:
            derivation = "Qui a les caractéristiques "_mr;
            groupe = DonneGroupeDe;
            break;
        case 869:
            derivation = "Qui vient ";
            groupe = DonneGroupeDe;
            break;
        default: break;
    }
    if (derivation != nullptr) {
        const ClasseEtListe classe = DonneClasseUnique(liste);
        // A fixed opening makes no sense without its noun, so a missing class or an empty phrase
        // gives no gloss at all.
        if (!classe.trouvee) return {};
        const std::string g = groupe(classe.classe, classe.liste);
        if (g.empty()) return {};
        // The fixed phrases begin with their capital: asked or not, the
        // gloss keeps it.
        static_cast<void>(majuscule);
        return derivation + g;
    }
    const std::string modele = DonneModeleFonction(code);
    const AnalyseFonction analyse = AnalyseConditionsFonction(liste);
    if (!analyse.reussie) return majuscule ? Majuscule(modele) : modele;
    std::string degre = DonneMotDegre(analyse.degre);
    if (modele.empty() && degre.empty()) return {};
    std::string texte;
    const std::size_t etoile = degre.find('*');
    // "X" marks the place of the degree word in the model. Without it, the degree goes in front.
    const std::size_t x = modele.find('X');
    if (x == std::string::npos) {
        if (CommenceParVoyelleOuH(modele) && etoile != std::string::npos)
            texte = Elide(degre, etoile) + modele;
        else if (degre.empty())
            texte = modele;
        else if (modele.empty())
            texte = SansEtoile(degre);
        else
            texte = SansEtoile(degre) + " " + modele;
    } else if (x + 2 < modele.size() && EstVoyelleOuH(modele[x + 2]) && etoile != std::string::npos) {
        // The elided form also takes the place of the space after "X": "X ami" with "peu d*e"
        // gives "peu d’ami". Without elision only "X" is replaced, and "X talent" gives "peu de
        // talent".
        texte = modele.substr(0, x) + Elide(degre, etoile) + modele.substr(x + 2);
    } else {
        texte = modele.substr(0, x) + SansEtoile(degre) + modele.substr(x + 1);
    }
    texte = Majuscule(texte);
    const Pieces& p = DonnePieces(format);
    if (analyse.classe != 0) {
        const std::string c = GloseCodeCombine(analyse.classe, analyse.listeClasse, false, false);
        // The class is added only when it has a name, so no empty brackets are written. General
        // classes are refused by the last argument of the call above.
        if (!c.empty()) return p.ouverture + texte + p.ouvreClasse + c + p.fermeClasse + p.fermeture;
    }
    return p.ouverture + texte + p.fermeture;
}

// ---------------------------------------------------------------------------
// The operations the lexicon calls

std::string GloseRelationAdjectif(uint16_t code, uint32_t liste, uint8_t format, bool abrege)
{
    // Marks are prepared first, because they are kept whether the gloss is explicit or built, and
    // can even stand without a gloss.
    const std::string marques = EcrisMarquesGlose(liste, format, abrege);
    const std::string explicite = DonneGloseExplicite(liste);
    const Pieces& p = DonnePieces(format);
    if (!explicite.empty() && code != 855) {
        const AnalyseFonction a = AnalyseConditionsFonction(liste);
        if (a.reussie && a.classe != 0 && a.classe != kChose)
            return marques + p.ouverture + explicite + p.ouvreClasse +
                   GloseCodeCombine(a.classe, a.listeClasse, false, true) + p.fermeClasse + p.fermeture;
        return marques + p.ouverture + explicite + p.fermeture;
    }
    const std::string glose = GloseFonctionLexicale(code, liste, true, format);
    if (glose.empty() && marques.empty()) return {};
    return Assemble(marques, glose, format);
}

std::string GloseRelationNom(uint16_t relation, uint16_t classe, uint32_t listeA, uint32_t listeB, uint8_t format,
                             bool abrege)
{
    // The list that describes the gloss depends on the relation, in the same way as in
    // GloseRelationClasse: the complement list with a relation, the list of the class without one.
    const uint32_t l = relation != 0 ? listeA : listeB;
    const std::string explicite = DonneGloseExplicite(l);
    const Pieces& p = DonnePieces(format);
    // An explicit gloss replaces the built one and is returned without reading the marks.
    if (!explicite.empty()) return p.ouverture + explicite + p.fermeture;
    const std::string marques = EcrisMarquesGlose(l, format, abrege);
    const std::string glose = GloseRelationClasse(relation, classe, listeA, listeB, true, true);
    if (glose.empty() && marques.empty()) return {};
    return Assemble(marques, glose, format);
}

// An explicit gloss in the list takes the place of the text given. In plain text, the mark
// "[fam.]" and the text "donner" with majuscule set give "[fam.] Donner"; in XML no space is put
// between them.
std::string GloseTexteVerbe(const std::string& texte, uint32_t liste, bool majuscule, uint8_t format, bool abrege)
{
    std::string t = DonneGloseExplicite(liste);
    if (t.empty()) t = texte;
    if (majuscule) t = Majuscule(t);
    const Pieces& p = DonnePieces(format);
    std::string r;
    if (liste != 0) {
        r = EcrisMarquesGlose(liste, format, abrege);
        if (!r.empty() && format != kXML) r += ' ';
    }
    return r + p.ouverture + t + p.fermeture;
}

// Only HTML has an opening and a closing here; in the other formats the text comes back unchanged.
std::string EnveloppeTitre(uint8_t format, const std::string& texte)
{
    const Pieces& p = DonnePieces(format);
    return p.ouverture + texte + p.fermeture;
}

// Uses the same wrapping as the glosses, so this heading looks like them in each format.
std::string DonneTitreAutres(uint8_t format)
{
    return EnveloppeTitre(format, "Autres");
}

}  // namespace gloses
