/*
 * Gives names to the four-character codes and describes in constant tables how each is used;
 * nothing here sends an event or keeps a state that changes. For a property, DonnePropriete finds
 * the line of its code in kProprietes, and DecodeEnumere uses that line to turn a 32-bit
 * enumerator of a reply into a small integer. The Encode functions go the other way for three
 * settings, and ParametreEnTete picks the enumerator of a header or footer. kElements and
 * kCommandes describe element classes and commands in the same manner. A new property needs its
 * line in kProprietes as well as its constant, since the lookup otherwise gives null.
 */
#pragma once
// The word processor's scripting codes as this connector uses them: its
// signature, the suites, classes, properties and commands, and the tables
// that say, for each element class, property and command, how the agents
// use it and what a read answers when it fails.

#include <cstdint>

#include "platform/appleevents/CodesAE.h"

namespace word {

using plat::OSType;

// Being constexpr, it lets the codes serve as constants in the tables below. Spaces count as
// characters: "STR " and "SZ  " are padded to four and would be other codes without their blanks.
constexpr OSType C(const char* t)
{
    return plat::CodeQuatreCar(t);
}

// ---- The application and its suites
inline constexpr OSType kSignature = C("MSWD");
// A suite is the event class under which a command is sent; kCommandes pairs each command with its
// own.
inline constexpr OSType kSuiteWord = C("sWRD");
inline constexpr OSType kSuiteTexte = C("sTXT");
inline constexpr OSType kSuiteCore = C("core");

// ---- Element classes
inline constexpr OSType cDocument = C("docu");
inline constexpr OSType cFenetre = C("cwin");
inline constexpr OSType cParagraphe = C("cpar");
inline constexpr OSType cMot = C("cwor");
inline constexpr OSType cTableau = C("ctbl");
inline constexpr OSType cCellule = C("ccel");
inline constexpr OSType cW219 = C("w219");
inline constexpr OSType cO112 = C("o112");
inline constexpr OSType cW177 = C("w177");
inline constexpr OSType cW156 = C("w156");
inline constexpr OSType cW157 = C("w157");
inline constexpr OSType cW130 = C("w130");
inline constexpr OSType cMarque = C("w158");
inline constexpr OSType cChamp = C("w170");
inline constexpr OSType cW227 = C("w227");
inline constexpr OSType cW247 = C("w247");
inline constexpr OSType cW184 = C("w184");
inline constexpr OSType cW198 = C("w198");
inline constexpr OSType cForme = C("pShp");

// ---- Properties
inline constexpr OSType pNom = C("pnam");
inline constexpr OSType pIndex = C("pidx");
inline constexpr OSType pVersion = C("vers");
inline constexpr OSType pSelection = C("sele");
inline constexpr OSType pPlageTexte = C("wTxR");
inline constexpr OSType pPlageW122 = C("w122");
inline constexpr OSType pDebutPlage = C("wSCx");
// The digits are four characters, not a number: "1656" must not be replaced by the integer 1656.
// The same holds for the other codes written in digits.
inline constexpr OSType pFinPlage = C("1656");
inline constexpr OSType pDebutContenu = C("2903");
inline constexpr OSType pFinContenu = C("2905");
inline constexpr OSType pTexte = C("1650");
inline constexpr OSType pPlageMarque = C("2349");
inline constexpr OSType pPlageReference = C("2342");
inline constexpr OSType pPlageCodeChamp = C("2469");
inline constexpr OSType pPlageResultatChamp = C("2475");
inline constexpr OSType pSorteChamp = C("2474");
inline constexpr OSType pTypeChamp = C("wFtP");
inline constexpr OSType p2482 = C("2482");
// An object-valued property: its read gives another object, whose own properties are then asked
// for, not a value to decode.
inline constexpr OSType pRecherche = C("1717");
inline constexpr OSType pPolice = C("wFnO");
inline constexpr OSType pMasque = C("2525");
inline constexpr OSType pRechercheFormat = C("1864");
inline constexpr OSType p3349 = C("3349");
inline constexpr OSType p2580 = C("2580");
inline constexpr OSType p2563 = C("2563");
inline constexpr OSType p1903 = C("1903");
inline constexpr OSType p1905 = C("1905");
inline constexpr OSType p3140 = C("3140");
inline constexpr OSType p3145 = C("3145");
inline constexpr OSType p3310 = C("3310");
inline constexpr OSType pW252 = C("w252");
inline constexpr OSType p2352 = C("2352");
inline constexpr OSType p2444 = C("2444");
inline constexpr OSType p2944 = C("2944");
inline constexpr OSType p1545 = C("1545");
inline constexpr OSType p2909 = C("2909");
inline constexpr OSType pLongueur1697 = C("1697");
inline constexpr OSType pLisible = C("3117");
inline constexpr OSType p1003 = C("1003");
inline constexpr OSType p1328 = C("1328");
inline constexpr OSType p1004 = C("1004");
inline constexpr OSType p1082 = C("1082");
inline constexpr OSType p1568 = C("1568");
inline constexpr OSType pVue = C("w254");
inline constexpr OSType pVue2385 = C("2385");
inline constexpr OSType pVue3490 = C("3490");
inline constexpr OSType pVue3492 = C("3492");
inline constexpr OSType pVue3468 = C("3468");
inline constexpr OSType pVue3421 = C("3421");
inline constexpr OSType pVue3423 = C("3423");
inline constexpr OSType pVue3450 = C("3450");
inline constexpr OSType p1410 = C("1410");
inline constexpr OSType pDocument1414 = C("1414");
inline constexpr OSType p2406 = C("2406");
inline constexpr OSType p2407 = C("2407");
inline constexpr OSType p3613 = C("3613");
inline constexpr OSType pMiseAJour1026 = C("1026");
inline constexpr OSType pWAVr = C("wAVr");
inline constexpr OSType pGauche = C("plft");
inline constexpr OSType pHaut = C("ptop");
inline constexpr OSType pLargeur = C("pwid");
inline constexpr OSType pHauteur = C("hght");
inline constexpr OSType pLimites = C("wOBS");
inline constexpr OSType pWSet = C("wSet");

// ---- Commands (IDs) and their parameters
inline constexpr OSType kCreeIntervalle = C("1430");
// These identifiers are not enough by themselves: the event class differs from one command to the
// next, and kCommandes holds the pair.
inline constexpr OSType kCherche = C("1874");
inline constexpr OSType kEffaceFormat = C("wClf");
inline constexpr OSType kEnTete = C("wGhr");
inline constexpr OSType kPiedDePage = C("wGft");
inline constexpr OSType kActiveFenetre = C("wACT");
// Its event class is the application's signature, where kActiveFenetre goes to the suite
// kSuiteWord.
inline constexpr OSType kActive2002 = C("actv");
inline constexpr OSType kDeplaceDebut = C("wMsR");
inline constexpr OSType kDeplaceFin = C("wMeR");
inline constexpr OSType kReduis = C("1737");
inline constexpr OSType kSousPlage = C("wSrn");
inline constexpr OSType k1762 = C("1762");
inline constexpr OSType kSelectionne = C("slct");
inline constexpr OSType kDonneDonnees = C("getd");

// Start and end are shared by kCreeIntervalle and kSousPlage, which differ by their suite and
// identifier.
inline constexpr OSType kParamDebut = C("5263");
inline constexpr OSType kParamFin = C("5264");
inline constexpr OSType kParamCompte = C("5269");
inline constexpr OSType kParamReduis = C("5417");
inline constexpr OSType kParamEnTete = C("wHFi");
// A whole enumerator, not an index: the group 0x0214 stands in the high 16 bits and the member 0
// in the low ones, the layout DecodeEnumere takes apart.
inline constexpr uint32_t kReduisVersDebut = 0x02140000;
inline constexpr uint32_t kSensRecherche = 0x02990000;

// ---- The command-call event
inline constexpr OSType kClasseCommande = C("WCMI");
// This event has its own class and identifier and no line in kCommandes; its parameters are the
// keys that follow.
inline constexpr OSType kIdCommande = C("CAPI");
inline constexpr OSType kParamArguments = C("ARGS");
inline constexpr OSType kParamNumero = C("CMDN");
inline constexpr OSType kParamDialogue = C("DLGO");
inline constexpr OSType kParamResultat = C("RARG");
// Keys and types of an entry's record: its operand of 24 bytes, a string's
// bytes, an array's dimensions and elements.
inline constexpr OSType kCleOperande = C("WOPD");
inline constexpr OSType kTypeOperande = C("WOPR");
inline constexpr OSType kCleChaine = C("STR ");
inline constexpr OSType kCleDimensions = C("ARRY");
inline constexpr OSType kCleElements = C("ARST");
inline constexpr OSType kTypeChaineZ = C("SZ  ");
inline constexpr OSType kTypeBrut = C("tdtd");

// ---- Tables

// Operations used on an element class.
enum OperationsElement : uint8_t {
    // Each value is one bit, so that a line can combine them: cDocument has 1 + 2 + 4 = 7. A
    // further operation must take the next free bit, 16.
    kParIndex = 1,
    kCompte = 2,
    kParNom = 4,
    kTous = 8,
};

struct ElementWord {
    OSType classe;
    uint8_t operations;
};

// Not every class is both counted and indexed: cChamp is only taken whole, cW247 only counted, and
// cFenetre only reached by name.
inline constexpr ElementWord kElements[] = {
    {cDocument, kParIndex | kCompte | kParNom},
    {cFenetre, kParNom},
    {cParagraphe, kParIndex | kCompte},
    {cMot, kParIndex | kCompte},
    {cTableau, kParIndex | kCompte},
    {cCellule, kParIndex | kCompte},
    {cW219, kParIndex | kTous},
    {cO112, kParIndex | kCompte},
    {cW177, kParIndex | kCompte},
    {cW156, kParIndex | kCompte},
    {cW157, kParIndex | kCompte},
    {cW130, kParIndex | kCompte},
    {cMarque, kParIndex | kCompte},
    {cChamp, kTous},
    {cW227, kParIndex | kCompte},
    {cW247, kCompte},
    {cW184, kParIndex | kCompte},
    {cW198, kParIndex | kCompte},
    {cForme, kParIndex | kCompte | kParNom},
};

// How a property reads and writes.
enum class SorteValeur : uint8_t { Entier, Booleen, Enumere, Texte, Objet, Plage };

// An enumerated value of group `groupe` (its high 16 bits) reads as its
// low 16 bits when these lie in [min, max] (or in `liste` when it has
// any); another value reads `autre`, a failure `erreur`.
struct EnumerationWord {
    // 0 means that there is no enumeration; DecodeEnumere tests it first and then ignores the
    // other limits.
    uint16_t groupe;
    // Both bounds are included. They are not looked at when liste is set, which is why pTypeChamp
    // leaves them at 0.
    int32_t min, max;
    const int16_t* liste;
    // The number of entries in liste, which the search trusts: a larger number would read past the
    // array.
    int taille;
    // The answer for a value that did arrive but is outside the group, the bounds or the list.
    int32_t autre;
    // For a read that brought no value. DecodeEnumere does not return this field, so the caller
    // has to choose it.
    int32_t erreur;
};

// The values have gaps, so min and max cannot describe them. The search goes through them in turn
// and needs no order, but the size 28 in the line of pTypeChamp must follow any change here.
inline constexpr int16_t kTypesChamps[] = {4,  6,  7,  20, 34, 37, 40, 41, 42, 43, 48, 49, 50, 51,
                                           52, 53, 54, 57, 58, 63, 64, 70, 71, 81, 84, 88, 90, 96};

struct ProprieteWord {
    OSType code;
    SorteValeur sorte;
    // In the enumerated lines below it equals enumeration.erreur; change both together, or a
    // failed read would depend on which one the caller takes.
    int32_t defaut;               // of a failed read (booleans: 0 or 1)
    int origine;                  // of a range-valued property (0 for others)
    EnumerationWord enumeration;  // of an enumerated property
};

// With group 0, DecodeEnumere gives 0 for any value of a property that has this enumeration.
inline constexpr EnumerationWord kSansEnum{0, 0, 0, nullptr, 0, 0, 0};

// Unknown and failed can differ: for p1328, 0x027A0002 reads 2, 0x027A0003 reads −1, and a failed
// read gives 0. Among the booleans, p1903 and p3613 are taken as true when the read fails. A code
// should have one line only, because the search stops at the first.
inline constexpr ProprieteWord kProprietes[] = {
    {pNom, SorteValeur::Texte, 0, 0, kSansEnum},
    {pIndex, SorteValeur::Entier, 0, 0, kSansEnum},
    {pVersion, SorteValeur::Texte, 0, 0, kSansEnum},
    {pSelection, SorteValeur::Objet, 0, 0, kSansEnum},
    {pPlageTexte, SorteValeur::Plage, 0, 1, kSansEnum},
    {pPlageW122, SorteValeur::Plage, 0, 5, kSansEnum},
    {pDebutPlage, SorteValeur::Entier, 0, 0, kSansEnum},
    {pFinPlage, SorteValeur::Entier, 0, 0, kSansEnum},
    {pDebutContenu, SorteValeur::Entier, 0, 0, kSansEnum},
    {pFinContenu, SorteValeur::Entier, 0, 0, kSansEnum},
    {pTexte, SorteValeur::Texte, 0, 0, kSansEnum},
    {pPlageMarque, SorteValeur::Plage, 0, 4, kSansEnum},
    {pPlageReference, SorteValeur::Plage, 0, 1, kSansEnum},
    {pPlageCodeChamp, SorteValeur::Plage, 0, 1, kSansEnum},
    {pPlageResultatChamp, SorteValeur::Plage, 0, 1, kSansEnum},
    {pSorteChamp, SorteValeur::Enumere, -1, 0, {0x024B, 1, 3, nullptr, 0, 0, -1}},
    {pTypeChamp, SorteValeur::Enumere, -1, 0, {0x0247, 0, 0, kTypesChamps, 28, -1, -1}},
    {p2482, SorteValeur::Booleen, 0, 0, kSansEnum},
    {pRecherche, SorteValeur::Objet, 0, 0, kSansEnum},
    {pPolice, SorteValeur::Objet, 0, 0, kSansEnum},
    {pMasque, SorteValeur::Booleen, 0, 0, kSansEnum},
    {pRechercheFormat, SorteValeur::Booleen, 0, 0, kSansEnum},
    {p3349, SorteValeur::Booleen, 0, 0, kSansEnum},
    {p2580, SorteValeur::Texte, 0, 0, kSansEnum},
    {p2563, SorteValeur::Enumere, -1, 0, {0x0247, 70, 70, nullptr, 0, -1, -1}},
    {p1903, SorteValeur::Booleen, 1, 0, kSansEnum},
    {p1905, SorteValeur::Entier, 0, 0, kSansEnum},
    {p3140, SorteValeur::Entier, 0, 0, kSansEnum},
    {p3145, SorteValeur::Booleen, 0, 0, kSansEnum},
    {p3310, SorteValeur::Objet, 0, 0, kSansEnum},
    {pW252, SorteValeur::Objet, 0, 0, kSansEnum},
    {p2352, SorteValeur::Entier, 0, 0, kSansEnum},
    {p2444, SorteValeur::Booleen, 0, 0, kSansEnum},
    {p2944, SorteValeur::Objet, 0, 0, kSansEnum},
    {p1545, SorteValeur::Enumere, 1, 0, {0x0230, 1, 11, nullptr, 0, 1, 1}},
    {p2909, SorteValeur::Enumere, 0, 0, {0x0261, 1, 8, nullptr, 0, 0, 0}},
    {pLongueur1697, SorteValeur::Entier, 0, 0, kSansEnum},
    {pLisible, SorteValeur::Enumere, 0, 0, {0x0268, 1, 13, nullptr, 0, 0, 0}},
    {p1003, SorteValeur::Objet, 0, 0, kSansEnum},
    {p1328, SorteValeur::Enumere, 0, 0, {0x027A, 0, 2, nullptr, 0, -1, 0}},
    {p1004, SorteValeur::Objet, 0, 0, kSansEnum},
    {p1082, SorteValeur::Enumere, 0, 0, {0x0256, 1, 2, nullptr, 0, 0, 0}},
    {p1568, SorteValeur::Objet, 0, 0, kSansEnum},
    {pVue, SorteValeur::Objet, 0, 0, kSansEnum},
    {pVue2385, SorteValeur::Enumere, 0, 0, {0x025A, 2, 8, nullptr, 0, 1, 0}},
    {pVue3490, SorteValeur::Booleen, 0, 0, kSansEnum},
    {pVue3492, SorteValeur::Booleen, 0, 0, kSansEnum},
    {pVue3468, SorteValeur::Enumere, 0, 0, kSansEnum},
    {pVue3421, SorteValeur::Entier, 0, 0, kSansEnum},
    {pVue3423, SorteValeur::Entier, 0, 0, kSansEnum},
    {pVue3450, SorteValeur::Entier, 0, 0, kSansEnum},
    {p1410, SorteValeur::Booleen, 0, 0, kSansEnum},
    {pDocument1414, SorteValeur::Entier, 0, 0, kSansEnum},
    {p2406, SorteValeur::Entier, 0, 0, kSansEnum},
    {p2407, SorteValeur::Entier, 0, 0, kSansEnum},
    {p3613, SorteValeur::Booleen, 1, 0, kSansEnum},
    {pMiseAJour1026, SorteValeur::Entier, 0, 0, kSansEnum},
    {pWAVr, SorteValeur::Texte, 0, 0, kSansEnum},
    {pGauche, SorteValeur::Entier, 0, 0, kSansEnum},
    {pHaut, SorteValeur::Entier, 0, 0, kSansEnum},
    {pLargeur, SorteValeur::Entier, 0, 0, kSansEnum},
    {pHauteur, SorteValeur::Entier, 0, 0, kSansEnum},
    {pLimites, SorteValeur::Objet, 0, 0, kSansEnum},
    {pWSet, SorteValeur::Objet, 0, 0, kSansEnum},
};

// The property's line; null for a code the agents do not use.
constexpr const ProprieteWord* DonnePropriete(OSType code)
{
    // A plain search in table order. The pointer given back leads into the constant table, so it
    // stays valid for the whole run and is not to be freed.
    for (const ProprieteWord& p : kProprietes) {
        if (p.code == code) return &p;
    }
    // The caller has to test for this before it passes the line to DecodeEnumere, which takes a
    // reference.
    return nullptr;
}

// An enumerated value read through the table's line (the failure value
// when the property has no enumeration).
constexpr int32_t DecodeEnumere(const ProprieteWord& p, uint32_t valeur)
{
    // This value is a four-character code, not an enumerator of group 0x0247, so the group test
    // below would turn it into −1. It has to be caught first. The other value known for p2563 is
    // 0x02470046, which reads 70.
    if (p.code == p2563 && valeur == C("w179")) return 71;
    const EnumerationWord& e = p.enumeration;
    // The group must match before the low half means anything: 0x024B0002 reads 2 for pSorteChamp,
    // but 0x02470002 has the same low half and reads 0, its autre.
    if (e.groupe == 0 || (valeur >> 16) != e.groupe) return e.autre;
    // The mask leaves 0 to 65535, so the result is never negative and cannot be confused with an
    // autre or erreur of −1.
    int32_t n = static_cast<int32_t>(valeur & 0xFFFF);
    // A list replaces the bounds altogether: for pTypeChamp, 0x02470058 has the low half 88, which
    // is listed, and reads 88; 0x02470005 reads −1.
    if (e.liste != nullptr) {
        for (int i = 0; i < e.taille; ++i) {
            if (e.liste[i] == n) return n;
        }
        return e.autre;
    }
    return n >= e.min && n <= e.max ? n : e.autre;
}

// The writes of the enumerated view settings.
constexpr uint32_t EncodeVue2385(int32_t v)
{
    // The inverse of the read: 5 is written as 0x025A0005. Any value outside 2 to 8 is written as
    // member 1, which reads back as 1 because that is the autre of pVue2385.
    return v >= 2 && v <= 8 ? 0x025A0000u + static_cast<uint32_t>(v) : 0x025A0001u;
}
// The members do not follow the order of the settings, so each pair is spelled out instead of
// being computed. Values without a case, such as 1, 4 or 5, are written as member 0.
constexpr uint32_t EncodeVue3468(int32_t v)
{
    switch (v) {
        case 2: return 0x025B0007;
        case 3: return 0x025B0008;
        case 6: return 0x025B0003;
        case 7: return 0x025B0001;
        case 8: return 0x025B0006;
        case 9: return 0x025B0004;
        case 10: return 0x025B0002;
        case 11: return 0x025B0005;
        default: return 0x025B0000;
    }
}
constexpr uint32_t Encode1082(int32_t v)
{
    // 0 does not belong to the group 0x0256: it marks a value that has no enumerator, and
    // DecodeEnumere reads it back as 0 for p1082.
    return v == 1 || v == 2 ? 0x02560000u + static_cast<uint32_t>(v) : 0;
}

// The header or footer parameter 'wHFi' of a story type.
constexpr uint32_t ParametreEnTete(int typeHistoire)
{
    // The types go in pairs: 6 and 8 give member 3, 10 and 11 give member 2. Any other type, 7 and
    // 9 among them, gives member 1, so a type that is neither header nor footer is not refused
    // here.
    if (typeHistoire == 6 || typeHistoire == 8) return 0x02330003;
    if (typeHistoire == 10 || typeHistoire == 11) return 0x02330002;
    return 0x02330001;
}

// Describes one command to an object. Unused places of parametres are 0 and come last, so reading
// can stop at the first 0. The values of the parameters are not in the table: the caller supplies
// them in this order.
struct CommandeObjetWord {
    OSType classe, id;
    OSType parametres[2];
    bool reponse;  // the reply's direct object is used
};

// The lines with false are commands whose effect is wanted and not an answer, such as kSelectionne
// or kActiveFenetre; those with true give back an object or data. kDeplaceDebut and kDeplaceFin
// both take a count, while kReduis takes a direction such as kReduisVersDebut.
inline constexpr CommandeObjetWord kCommandes[] = {
    {kSuiteWord, kCreeIntervalle, {kParamDebut, kParamFin}, true},
    {kSuiteWord, kCherche, {0, 0}, true},
    {kSuiteWord, kEffaceFormat, {0, 0}, false},
    {kSuiteWord, kEnTete, {kParamEnTete, 0}, true},
    {kSuiteWord, kPiedDePage, {kParamEnTete, 0}, true},
    {kSuiteWord, kActiveFenetre, {0, 0}, false},
    {kSignature, kActive2002, {0, 0}, false},
    {kSuiteTexte, kDeplaceDebut, {kParamCompte, 0}, true},
    {kSuiteTexte, kDeplaceFin, {kParamCompte, 0}, true},
    {kSuiteTexte, kReduis, {kParamReduis, 0}, true},
    {kSuiteTexte, kSousPlage, {kParamDebut, kParamFin}, true},
    {kSuiteTexte, k1762, {0, 0}, false},
    {kSuiteCore, kSelectionne, {0, 0}, false},
    {kSuiteCore, kDonneDonnees, {0, 0}, true},
};

}  // namespace word
