/*
 * Evaluates the condition lists of cooccurrence constructions against the nodes of a parse tree.
 * LstCondCooc::Evalue walks a list and hands its conditions to EvalueCondition, which chooses a
 * test by the code; a condition's value may name a sub-list, which goes back through
 * ServicesArbre::EvalueConditions. The list's mode governs the effects: modes 0 and 1 weigh the
 * candidate, mode 2 corrects words and raises detections, and mode 3 mainly asks whether the
 * condition holds. The tests share the caller's PoidsCond record, the byte that stops the list and
 * a per-thread depth counter.
 */
#include "engine/lexicon/EvalueCooc.h"

#include "base/bytes/LitteralMacRoman.h"
#include "engine/lexicon/IterCondCooc.h"
#include "engine/lexicon/IterPtrCond.h"
#include "engine/lexicon/IterTraitAuDico.h"
#include "engine/lexicon/LstCondCooc.h"
#include "engine/lexicon/ServicesArbre.h"

namespace {

// Whether v is one of the listed values; the compiler turns the list into
// range and bit tests.
template <int... Valeurs>
bool Parmi(int v)
{
    return ((v == Valeurs) || ...);
}

// Depth of the lists being evaluated on this thread: a condition's value
// names its sub-list, so data may nest lists without end or in a cycle.
thread_local int tProfondeur = 0;

// Counts one level for as long as the object lives. The destructor takes the level back on every
// way out of Evalue, a thrown engine error included; a count left behind would shorten the depth
// open to later lists on the same thread. Copying is forbidden because a copy would subtract a
// level it never added.
struct Profondeur {
    Profondeur() { ++tProfondeur; }
    ~Profondeur() { --tProfondeur; }
    Profondeur(const Profondeur&) = delete;
    Profondeur& operator=(const Profondeur&) = delete;
};

// The service pointers, fetched on entry to a public function and passed down by reference, with
// short forms of common tests. The helpers below call through a, m and r without checking them, so
// an entry point must first ask Complets() or check the pointers it uses.
struct Services {
    ServicesArbre* a = DonneServicesArbre();
    ServicesMots* m = DonneServicesMots();
    ServicesReglesArbre* r = DonneServicesReglesArbre();
    ServicesRemarques* d = DonneServicesRemarques();
    bool Complets() const { return a != nullptr && m != nullptr && r != nullptr; }

    int Cat(const SArbre* x) const { return a->DonneCategorie(x); }
    bool Lex(const SArbre* x, int k) const { return x != nullptr && m->EstLexie(a->DonneNoyau(x), k); }
    bool Trait(const SArbre* x, int t) const { return x != nullptr && m->ATrait(a->DonneNoyau(x), t); }
    int CatMot(const SArbre* x) const { return x != nullptr ? m->DonneCategorie(a->DonneNoyau(x)) : -1; }
    bool Marque(const SArbre* x, uint32_t f) const { return x != nullptr && a->ADrapeau(x, f); }
    bool T(TestArbre t, SArbre* x, SArbre* y = nullptr, int arg = 0) const
    {
        return x != nullptr && r->Teste(t, x, y, arg);
    }
    bool Classe(const SArbre* x, int k) const { return r->EstCategorieDeClasse(Cat(x), k); }
};

void MetsSelection(const Services& s, int mode)
{
    if (mode == 0) s.a->MetsOctetCooc(1);
}

// A 0/1 byte that may be absent.
void Efface(uint8_t* octet)
{
    if (octet != nullptr) *octet = 0;
}

// The detection texts, in the order given, into a new context raised on N.
class Message {
public:
    // Without a remark service or a context, each call in the chain does nothing, so callers write
    // the whole message with no test. The object keeps a reference to s, which must outlive it.
    explicit Message(const Services& s) : s(s), c(s.d != nullptr ? s.d->CreeContexte() : nullptr) {}
    ~Message()
    {
        if (c != nullptr) s.d->DetruisContexte(c);
    }
    Message(const Message&) = delete;
    Message& operator=(const Message&) = delete;
    Message& Texte(const char* t)
    {
        if (c != nullptr) s.d->AjouteTexte(c, t);
        return *this;
    }
    Message& Mot(const SArbre* x, int forme)
    {
        if (c != nullptr) s.d->AjouteMot(c, x, forme);
        return *this;
    }
    typContexte* Contexte() const { return c; }
    void Signale(SArbre* n, int type, int gravite, int numero, int categorie, int drapeaux)
    {
        if (c != nullptr) s.a->SignaleDetection(n, type, gravite, numero, c, categorie, drapeaux, 0);
    }

private:
    const Services& s;
    typContexte* c;
};

// The node tests behind the selection codes of a plain node.
enum class Issue { Arret, Saute, Simple };

// What a code's test tells the list. Arret ends the list after this condition, Saute passes over
// the condition's sub-list and goes on, and Simple just holds or fails. The first two count as
// holding, so valeur is only read for Simple.
struct ResultatCode {
    Issue issue;
    bool valeur;
};

ResultatCode Arret()
{
    return {Issue::Arret, true};
}
ResultatCode Saute()
{
    return {Issue::Saute, true};
}
ResultatCode Simple(bool v)
{
    return {Issue::Simple, v};
}

// The category-108 branch of 2384 and 2379.
ResultatCode Branche108(const Services& s, SArbre* n, SArbre* o)
{
    if (s.Lex(n, 321)) return Saute();
    if (s.Marque(o, 0x08)) return Arret();
    if (s.T(TestArbre::SujetOuImperatifAccepteAutre, o, n)) {
        if (!s.Marque(o, 0x04)) s.T(TestArbre::SujetOuImperatifAccepte, o, n);
        return Saute();
    }
    return Arret();
}

// Decides codes 2479 (drapeau true) and 2480 (false) from the left child of function 110, and
// holds when there is none. With trait 1066 the answer depends on q: if true, the cell's node,
// when there is a cell, must have a child of function 165; if false, a right child of function 85
// is enough, and without one only 2480 holds. Without trait 1066, 2479 asks for trait 1072, while
// 2480 fails only when trait 1064 meets a true q.
bool TesteDeterminantCooc(const Services& s, SArbre* n, typLien* cellule, bool drapeau)
{
    SArbre* d = s.a->DonneFilsGaucheDeFonction(n, 110);
    static const int kDeterminant[] = {110};
    SArbre* trouve = nullptr;
    const bool q = s.a->FonctionsFilsParmi(n, &trouve, 1, kDeterminant);
    if (d == nullptr) return true;
    if (s.Trait(d, 1066)) {
        if (q) {
            if (cellule == nullptr) return true;
            SArbre* noeud = s.a->DonneNoeudDeCellule(cellule);
            return noeud != nullptr && s.a->DonneFilsDeFonction(noeud, 165) != nullptr;
        }
        if (s.a->DonneFilsDroitDeFonction(n, 85) == nullptr) return !drapeau;
        return true;
    }
    if (drapeau) return s.Trait(d, 1072);
    if (s.Trait(d, 1064)) return !q;
    return true;
}

// Applies one selection code to node N, with O as the other node. Some codes compare categories
// and answer Arret or Saute, others simply hold or fail, and those that TrouveUnFils lists look
// for a child and store it in *trouve, so that the sub-list can apply to it. trouve itself must
// not be null.
ResultatCode TesteCodeNoeud(const Services& s, SArbre* n, SArbre* o, typLien* cellule, uint16_t code, int mode,
                            SArbre** trouve)
{
    const int cat = s.Cat(n);
    // A match ends the list and a mismatch skips only the sub-list, so several of these codes in a
    // row behave as alternatives: on category 131, code 2374 is passed over and a following 2375
    // stops the list, with its own sub-list, if any, still to hold.
    const auto categorie = [](bool parmi) { return parmi ? Arret() : Saute(); };
    switch (code) {
        case 2374: return categorie(Parmi<129>(cat));
        case 2375: return categorie(Parmi<131>(cat));
        case 2376: return categorie(Parmi<132>(cat));
        case 2416: return categorie(Parmi<68>(cat));
        case 2452: return categorie(Parmi<146>(cat));
        case 2383: return categorie(Parmi<148, 108>(cat));
        case 2459: return categorie(Parmi<149, 108>(cat));
        case 2415: return categorie(Parmi<136, 137, 138, 415, 416, 417, 418>(cat));
        case 2485: return categorie(Parmi<125, 126, 116>(cat));
        case 2384:
        case 2456:
            if (cat == (code == 2384 ? 148 : 149)) return Arret();
            if (cat == 108) return Branche108(s, n, o);
            return Saute();
        case 2379: return cat == 108 ? Branche108(s, n, o) : Saute();
        case 2454:
            if (s.Lex(n, 321)) return Arret();
            if (cat != 108) return Saute();
            if (s.Marque(o, 0x04)) return Arret();
            if (s.T(TestArbre::SujetOuImperatifAccepte, o, n)) {
                if (!s.Marque(o, 0x08)) s.T(TestArbre::SujetOuImperatifAccepteAutre, o, n);
                return Saute();
            }
            return Arret();
        case 2378:
            if (cat == 108 && !s.Marque(o, 0x04)) return Simple(!s.T(TestArbre::SujetOuImperatifAccepte, o, n));
            return Simple(true);
        case 2387:
            if (cat != 108 || s.Marque(o, 0x08)) return Simple(true);
            switch (mode) {
                case 0:
                case 1: return Simple(!s.Marque(o, 0x04) && s.T(TestArbre::SujetOuImperatifAccepte, o, n));
                case 2:
                    if (!s.Marque(o, 0x04)) s.T(TestArbre::SujetOuImperatifAccepte, o, n);
                    return Simple(true);
                default: return Simple(false);
            }
        case 2385: return Simple(cat != 148 && cat != 108);
        case 2386: return Simple(cat != 149 && cat != 108);
        case 2388:
        case 2465: return Simple(cat != 150 && cat != 146);
        case 2477: return Simple(!Parmi<125, 126, 116>(cat));
        case 2478: {
            // The order decides: the position test wins over any child, then a right child of
            // function 84, 23 or 206 refuses, then one of function 82 accepts, after weighing the
            // candidate by 85 in mode 0. Only a node with none of these reaches the search among
            // the six functions, whose count must follow the array.
            if (s.a->TestePosition(n, 0)) return Simple(true);
            for (int f : {84, 23, 206})
                if (s.a->DonneFilsDroitDeFonction(n, f) != nullptr) return Simple(false);
            if (s.a->DonneFilsDroitDeFonction(n, 82) != nullptr) {
                if (mode == 0) s.r->PondereCandidat(85);
                return Simple(true);
            }
            static const int kFonctions[] = {242, 238, 297, 23, 18, 12};
            SArbre* premier = nullptr;
            return Simple(s.a->FonctionsFilsDroitsParmi(n, &premier, 6, kFonctions));
        }
        case 2479: return Simple(TesteDeterminantCooc(s, n, cellule, true));
        case 2480: return Simple(TesteDeterminantCooc(s, n, cellule, false));
        case 2425: {
            SArbre* f = s.a->DonneFilsDroitDeFonction(n, 87);
            *trouve = f;
            return Simple(f != nullptr && s.Cat(f) == 424);
        }
        case 2427: *trouve = s.a->DonneFilsDroitDeFonction(n, 137); return Simple(*trouve != nullptr);
        case 2429: {
            SArbre* f = s.a->DonneFilsGaucheDeFonction(n, 138);
            if (f == nullptr) f = s.a->DonneFilsGaucheDeFonction(n, 197);
            *trouve = f;
            return Simple(f != nullptr);
        }
        case 2431: {
            SArbre* f = s.a->DonneFilsGaucheDeFonction(n, 234);
            if (f == nullptr) f = s.a->DonneFilsGaucheDeFonction(n, 110);
            *trouve = f;
            return Simple(f != nullptr);
        }
        case 2432:
        case 2434:
        case 2436:
        case 2437:
        case 2448:
        case 2449: {
            // These codes share one search, for a right child of function 85, and then differ in
            // what they ask of it. Only 2437 falls back on function 108. 2449, which has no case
            // of its own in the inner switch, is the one that reaches its default.
            SArbre* f = s.a->DonneFilsDroitDeFonction(n, 85);
            if (f == nullptr && code == 2437) f = s.a->DonneFilsDroitDeFonction(n, 108);
            *trouve = f;
            if (f == nullptr) return Simple(false);
            switch (code) {
                case 2432: return Simple(s.Cat(f) == 390);
                case 2436: return Simple(s.Cat(f) == 405);
                case 2434: return Simple(s.Classe(f, 634));
                case 2437:
                    return Simple(s.Classe(f, 636) || (s.Cat(f) == 405 && s.T(TestArbre::NoeudPlurielOuTrait1069, f)));
                case 2448: return Simple(s.Lex(s.a->DonneIntroducteur(f), 166));
                default:
                    return Simple(s.Lex(s.a->DonneIntroducteur(f), 335) && s.T(TestArbre::TesteCategorieNominale, f));
            }
        }
        default: return Simple(true);
    }
}

// Codes whose test finds a child, the child's own list then applying.
bool TrouveUnFils(uint16_t code)
{
    // Must name the same codes as the cases above that fill *trouve. A code left out would have
    // its sub-list evaluated on N instead of the child found.
    return Parmi<2425, 2427, 2429, 2431, 2432, 2434, 2436, 2437, 2448, 2449>(code);
}

// True when N's word is of no use for the cooccurrences of its own.
bool TesteNoeudSansCooc(const Services& s, SArbre* n, int mode, bool* marque)
{
    if (n == nullptr) return false;
    const int cat = s.Cat(n);
    if (cat == 286 || cat == 276 || s.a->EstVerbe(n)) return true;
    const int catMot = s.CatMot(n);
    if ((catMot == 51 || catMot == 208) && s.a->ADrapeauOctet2(n, 0x04)) return true;
    if (cat == 374 && s.a->DonneCategorieSecondaire(n) == 276) return true;
    if (s.T(TestArbre::TesteNoeudCompose7772, n)) return true;
    // In mode 0 trait 1430 alone does not rule the node out but is reported through marque, which
    // the caller must have set to false. In the other modes it is enough for true.
    if (s.Trait(n, 1430)) {
        if (mode != 0) return true;
        if (marque != nullptr) *marque = true;
    }
    return false;
}

bool NomDeTrait2532Ou1171(const SArbre* f)
{
    Services s;
    return s.Complets() && s.CatMot(f) == 45 && (s.Trait(f, 2532) || s.Trait(f, 1171));
}

// The other ways trait 1171 holds for N.
bool Trait1171(const Services& s, SArbre* n)
{
    if (s.Trait(n, 1430)) return true;
    if (s.a->UnFilsSatisfait(n, &NomDeTrait2532Ou1171)) return true;
    // From here N itself must qualify, by trait 2532, category 286 or lexie 519; only then may one
    // of its children of functions 248, 87, 138 or 137 complete the trait. The first two tests
    // above need no such start.
    if (!(s.Trait(n, 2532) || s.Cat(n) == 286 || s.Lex(n, 519))) return false;
    if (s.a->DonneFilsDroitDeFonction(n, 248) != nullptr) return true;
    SArbre* f87 = s.a->DonneFilsDroitDeFonction(n, 87);
    if (f87 != nullptr && s.Cat(f87) == 420) return true;
    SArbre* f138 = s.a->DonneFilsGaucheDeFonction(n, 138);
    if (f138 != nullptr && (s.Marque(f138, 0x02) || s.Cat(f138) == 286)) return true;
    SArbre* f137 = s.a->DonneFilsDroitDeFonction(n, 137);
    return f137 != nullptr &&
           (s.Marque(f137, 0x02) || s.Cat(f137) == 286 || s.T(TestArbre::TesteTraits2509A2512, f137));
}

// Masks of possessors (DonnePersonnes, DonnePersonnesPossesseur): bits 0-2
// one possessor of the 1st to 3rd person, bits 3-5 several.
// The single number (0 one, 1 several) or person (0 to 2) of a mask, -1
// when it names none or more than one.
int NombreUnique(int masque)
{
    const bool un = (masque & 0x07) != 0;
    const bool plusieurs = (masque & 0x38) != 0;
    // Equal flags mean an empty mask or one that mixes both numbers, and neither names a number:
    // 0x04 gives 0, 0x30 gives 1, while 0x00 and 0x09 give -1.
    return un == plusieurs ? -1 : (un ? 0 : 1);
}

int PersonneUnique(int masque)
{
    // Folds the upper bits onto the lower ones so that person counts apart from number: 0x24
    // becomes 4 and gives 2, the 3rd person, while 0x03 names two persons and gives -1.
    const int personnes = (masque | (masque >> 3)) & 0x07;
    switch (personnes) {
        case 1: return 0;
        case 2: return 1;
        case 4: return 2;
        default: return -1;
    }
}

// The possessor number and person of a possessive that does not fit.
void SignalePossesseur(const Services& s, SArbre* d, SArbre* n, SArbre* possesseur, int attendu, int designe)
{
    static const char* const kPersonnes[] = {", de 1re personne", ", de 2e personne", ", de 3e personne"};
    static const char* const kFormes[2][3] = {
        {" (donc \vGmon\vg, \vGma\vg ou \vGmes\vg)", " (donc \vGton\vg, \vGta\vg ou \vGtes\vg)",
         " (donc \vGson\vg, \vGsa\vg ou \vGses\vg)"},
        {" (donc \vGnotre\vg ou \vGnos\vg)", " (donc \vGvotre\vg ou \vGvos\vg)", " (donc \vGleur\vg ou \vGleurs\vg)"}};
    static const char* const kFins[] = {"de 1re personne).", "de 2e personne).", "de 3e personne)."};
    const int nombre = NombreUnique(attendu);
    const int personne = PersonneUnique(attendu);
    Message m(s);
    m.Texte("Le déterminant ne semble pas approprié.\rNormalement, le possesseur de "_mr)
        .Mot(n, 6)
        .Texte(" aurait dû être "_mr)
        .Mot(possesseur, 6);
    if (nombre >= 0) m.Texte(nombre == 0 ? ", un seul possesseur" : ", plusieurs possesseurs");
    if (personne >= 0) m.Texte(kPersonnes[personne]);
    if (nombre >= 0 && personne >= 0) m.Texte(kFormes[nombre][personne]);
    m.Texte(", ce qui ne cadre pas avec ").Mot(d, 6);
    const int nombreD = NombreUnique(designe);
    const int personneD = PersonneUnique(designe);
    if (nombreD >= 0) {
        m.Texte(nombreD == 0 ? " (qui désigne un seul possesseur "_mr : " (qui désigne plusieurs possesseurs "_mr);
        m.Texte(personneD >= 0 ? kFins[personneD] : ".");
    } else {
        m.Texte(".");
    }
    m.Signale(d, 12, 2, 82, 126, 1);
}

// Code 2364 on determiner D of N. The condition's value selects the kinds
// of determiner admitted: 0x20 definite (trait 1066), 0x04 trait 1064,
// 0x01 trait 1067, 0x08 demonstrative (trait 1068), 0x02 possessive (trait
// 1072), 0x10 a word of category 6 or 63, and 0x100 to 0x400 possessives
// whose possessor is checked (0x200 a singular determiner, 0x400 a plural
// one, neither: any; 0x100 goes to the possessor search). No kind selected
// admits every determiner.
bool TestePossessifS(const Services& s, const typCondCooc& condition, SArbre* d, SArbre* n, typLien* cellule)
{
    const uint32_t v = condition.maValeur;
    const int m = condition.monMode;
    ::Mot* mot = s.a->DonneNoyau(d);
    const bool possessif = s.Trait(d, 1072);
    const bool demonstratif = s.Trait(d, 1068);
    const int nombreD = s.a->DonneNombre(d);
    // Bit 0 of the determiner's number stands for singular and bit 1 for plural. With v 0x200, a
    // possessive whose number is 1 passes and one whose number is 2 doesn't; with 0x600 either
    // passes, and with 0x100 alone the number isn't looked at.
    const bool possessifVerifie =
        (v & 0x700) != 0 && possessif &&
        ((v & 0x600) == 0 || ((v & 0x200) != 0 && (nombreD & 1) != 0) || ((v & 0x400) != 0 && (nombreD & 2) != 0));
    const bool admis = (v & 0x73F) == 0 || ((v & 0x20) != 0 && s.Trait(d, 1066)) ||
                       ((v & 0x04) != 0 && s.Trait(d, 1064)) || ((v & 0x01) != 0 && s.Trait(d, 1067)) ||
                       ((v & 0x08) != 0 && demonstratif) || ((v & 0x02) != 0 && possessif) ||
                       ((v & 0x10) != 0 && (s.CatMot(d) == 6 || s.CatMot(d) == 63)) || possessifVerifie;
    const bool veutPossessif = (v & 0x702) != 0;
    const bool veutDemonstratif = (v & 0x08) != 0;
    // Mode 2 only: a refused determiner is given the other reading and signalled, and the
    // condition then holds so that the list goes on. Nothing is changed unless the value asks for
    // exactly one of the two kinds.
    if (m == 2) {
        // "ses" where a demonstrative is expected, or "ces" where a
        // possessive is: the other reading is the one meant.
        if (!admis && possessif && s.m->EstLexie(mot, 332) && veutDemonstratif && !veutPossessif) {
            s.a->ChangeLectureNoyau(d, 116, 53);
            Message(s)
                .Texte("Ne pas confondre \vGces\vg (démonstratif) et \vGses\vg (possessif)."_mr)
                .Signale(d, 26, 2, 104, 207, 2);
            return true;
        }
        if (!admis && demonstratif && s.m->EstLexie(mot, 116) && veutPossessif && !veutDemonstratif) {
            s.a->ChangeLectureNoyau(d, 332, 53);
            Message(s)
                .Texte("Ne pas confondre \vGses\vg (possessif) et \vGces\vg (démonstratif)."_mr)
                .Signale(d, 26, 2, 104, 207, 2);
            return true;
        }
    }
    // The possessor search is kept for modes 2 and 3; while parsing, the kind of determiner alone
    // decides.
    if (!possessifVerifie || m < 2) return admis;
    // The possessor must be of the person and number that D designates.
    SArbre* possesseur = s.a->DonnePossesseur(d, n, cellule, (v & 0x100) != 0);
    // admis is already true here, since possessifVerifie is one of its alternatives: a possessor
    // that can't be found is no objection.
    if (possesseur == nullptr) return admis;
    const int designe = s.m->DonnePersonnesPossesseur(mot) & 0x3F;
    int attendu = s.a->DonnePersonnes(possesseur) & 0x3F;
    SArbre* tete = s.a->DonneNoeudDeCellule(cellule);
    // With one of these head words several possessors are expected, so each person moves to its
    // plural bit: 0x04 becomes 0x20, and a mask already plural stays as it is.
    if (tete != nullptr && (s.Lex(tete, 366) || s.Lex(tete, 365) || s.Lex(tete, 1167) || s.Lex(tete, 1168)))
        attendu = ((attendu | (attendu >> 3)) & 0x07) << 3;
    // An empty mask on either side can't contradict, so it agrees. Otherwise one common bit is
    // enough: 0x04 against 0x20 has none, which mode 2 signals and mode 3 reports as false.
    const bool accorde = designe == 0 || attendu == 0 || (designe & attendu) != 0;
    if (m == 3) return accorde;
    if (!accorde) SignalePossesseur(s, d, n, possesseur, attendu, designe);
    return true;
}

uint8_t Echelle(uint8_t poids, int facteur)
{
    // The product is computed as an int and then cut to a whole number: 100 by 70 is 7000 / 128,
    // thus 54. A factor of 128 changes nothing, and since no factor used here is above it, the
    // result fits the byte.
    return static_cast<uint8_t>(poids * facteur / 128);
}

void EchelleAB(PoidsCond* poids, int facteur)
{
    poids->monPoidsA = Echelle(poids->monPoidsA, facteur);
    poids->monPoidsB = Echelle(poids->monPoidsB, facteur);
}

// The weight that a semantic test found (its weight B) becomes both weights
// of the caller's record.
void CopiePoids(PoidsCond* poids, const PoidsCond& trouve)
{
    // Both come from weight B because the semantic tests grade their match there; taking weight A
    // from the record found would lose that reduction.
    poids->monPoidsA = trouve.monPoidsB;
    poids->monPoidsB = trouve.monPoidsB;
}

// A weight of a semantic test scales the candidate being built, while
// parsing only.
void PondereSelonMode(const Services& s, int mode, int pourcentage)
{
    if (mode == 0 || mode == 1) s.r->PondereCandidat(pourcentage);
}

bool TraitSem(const Services& s, const SArbre* x, int trait)
{
    return x != nullptr && s.m->ATraitSemantique(s.a->DonneNoyau(x), trait, 1);
}

// Tells an exact match from an approximate one: both return true, but the second also raises
// *drapeau, which lets the caller prefer another entry and lower the weight. *drapeau is never
// cleared here, so it must come in false. Category 461 answers for code 1645 alone, and categories
// 397, 403 and 412 match any code.
bool TesteTraitNoeudS(const Services& s, SArbre* n, uint16_t c, bool* drapeau, bool contournement, int mode)
{
    if (n == nullptr) return false;
    const int cat = s.Cat(n);
    if (cat == 461) return c == 1645;
    if (TraitSem(s, n, c)) return true;
    if (cat == 397 || cat == 403 || cat == 412) return true;
    // Past this point N lacks the trait itself and only substitutes are tried. contournement, used
    // by code 2371, shuts them out, as does code 10708.
    if (contournement || c == 10708) return false;
    const auto marque = [&] {
        *drapeau = true;
        return true;
    };
    switch (c) {
        case 10191: return TraitSem(s, n, 1645) && marque();
        case 1677: {
            if (TraitSem(s, n, 1684) || TraitSem(s, n, 1705)) return true;
            if (cat == 407 && s.Lex(s.a->DonneFilsGaucheDeFonction(n, 223), 518)) return true;
            if (!TraitSem(s, n, 1511)) return false;
            PondereSelonMode(s, mode, 75);
            return marque();
        }
        case 1645: {
            if (TraitSem(s, n, 10191) || s.T(TestArbre::EstNomPropreDeLieu, n) || TraitSem(s, n, 1684)) return true;
            const bool t1201 = s.Trait(n, 1201);
            const bool determinant =
                s.T(TestArbre::TesteNoeud9428, n) && s.T(TestArbre::DeterminantSingulierTrait1066, n);
            if (!(TraitSem(s, n, 1692) || s.Trait(n, 1187) || t1201 || determinant)) return false;
            PondereSelonMode(s, mode, t1201 || determinant ? 75 : 85);
            return marque();
        }
        case 1717: return s.CatMot(n) == 94;
        case 1511: return s.a->ADrapeau(n, uint64_t{1} << 42);
        case 1734: return (s.Trait(n, 1544) || TraitSem(s, n, 1511)) && marque();
        case 1508:
        case 1509: return TraitSem(s, n, 1466) && marque();
        // Codes for which no substitute counts. Falling to the default instead, they would accept
        // trait 1511 as an approximate match.
        case 1466:
        case 1524:
        case 1651:
        case 1703:
        case 1726:
        case 1745:
        case 1783:
        case 1847:
        case 1862:
        case 1663:
        case 1666:
        case 1667:
        case 1668: return false;
        default: return TraitSem(s, n, 1511) && marque();
    }
}

// Walks the condition's trait list and returns at once on an exact match whose sub-list holds. An
// approximate match is only remembered, because a later entry may be exact. If the list ends
// without an exact one, weight B is lowered to record which kind of match was left: 121/128 for an
// approximate one, 96/128 for the last resort on code 1645.
bool TesteTraitsSemantiquesS(const Services& s, const typCondCooc& condition, SArbre* n, SArbre* o, typLien* cellule,
                             int relation, PoidsCond* poids, bool contournement)
{
    if (n == nullptr) return false;
    const LstCondCooc liste(condition);
    IterCondCooc iter(liste);
    typCondCooc c;
    bool marqueTrouve = false;
    bool a1645 = false;
    typCondCooc c1645;
    while (iter.Suivant(c)) {
        c.monMode = condition.monMode;
        // Fresh for each entry: a flag left over from an earlier one would make an exact match
        // look approximate.
        bool drapeau = false;
        bool tient = TesteTraitNoeudS(s, n, c.monCode, &drapeau, contournement, condition.monMode);
        if (tient && c.maValeur != 0) tient = EvalueListeDeCondition(c, n, o, cellule, relation, poids);
        if (tient && !drapeau) return true;
        if (tient) marqueTrouve = true;
        if (!tient && c.monCode == 1645 && !a1645) {
            a1645 = true;
            c1645 = c;
        }
    }
    if (marqueTrouve) {
        // 128 becomes 121, so code 2370, which compares weight B with 128, refuses an approximate
        // match.
        poids->monPoidsB = Echelle(poids->monPoidsB, 121);
        return true;
    }
    // The last resort: the list had a 1645 entry that failed, and N has trait 1466 or 1677
    // instead. The entry's sub-list must still hold, and 128 becomes 96.
    if (!a1645 || !(TraitSem(s, n, 1466) || TraitSem(s, n, 1677))) return false;
    if (c1645.maValeur != 0 && !EvalueListeDeCondition(c1645, n, o, cellule, relation, poids)) return false;
    poids->monPoidsB = Echelle(poids->monPoidsB, 96);
    return true;
}

// Looks for the first semantic complement that counts for cooccurrences and tests the trait list
// on it. *manque becomes true only when the chain ends before one is found, which separates that
// case from a complement that was found and failed. *complement, when asked for, holds the last
// one reached, or null at the end of the chain.
bool TesteComplementSemantiqueS(const Services& s, const typCondCooc& condition, SArbre* n, SArbre* o, typLien* cellule,
                                int relation, PoidsCond* poids, bool* manque, SArbre** complement)
{
    // Complements of complements are followed while they carry no
    // cooccurrence of their own; a chain that loops ends at the bound.
    SArbre* x = n;
    for (int profondeur = 0; profondeur < LstCondCooc::kProfondeurMax; ++profondeur) {
        SArbre* c = x != nullptr ? s.r->DonneComplementSemantique(x) : nullptr;
        if (complement != nullptr) *complement = c;
        if (c == nullptr) {
            *manque = true;
            return false;
        }
        if (!TesteNoeudSansCooc(s, c, condition.monMode, nullptr))
            return TesteTraitsSemantiquesS(s, condition, c, o, cellule, relation, poids, false);
        x = c;
    }
    return false;
}

// The factor of weights A and B when N's own traits fail code 2369.
int FacteurSansTraits(const Services& s, SArbre* n, SArbre* o)
{
    if (o != nullptr) {
        SArbre* c = s.r->DonneComplementSemantique(o);
        if (c != nullptr && s.CatMot(c) == 208 && s.a->DonneFilsDeFonction(o, 137) == c) {
            ::Mot* autre = s.m->DonneAutreLecture(s.a->DonneNoyau(c), 51);
            if (autre != nullptr && (s.m->ATrait(autre, 981) || s.m->ATrait(autre, 985) || s.m->ATrait(autre, 984)))
                return 128;
        }
    }
    const int catMot = s.CatMot(n);
    // These categories bring both weights to 0. The factors that follow are 38 and 70 out of 128,
    // so a weight of 128 ends at 38 or 70.
    if (Parmi<108, 109, 112, 127>(catMot)) return 0;
    if (catMot == 116 || s.Trait(n, 1432)) return 38;
    return 70;
}

// Codes 2369 to 2371: the weighting by the semantic traits of N or, for a
// node without cooccurrences of its own, of its semantic complement.
bool PondereComplement(const Services& s, const typCondCooc& condition, SArbre* n, SArbre* o, typLien* cellule,
                       int relation, PoidsCond* poids)
{
    const int m = condition.monMode;
    bool drapeauS = false;
    const bool sansCooc = TesteNoeudSansCooc(s, n, m, &drapeauS);
    PoidsCond trouve;
    const bool modeAnalyse = m == 0 || m == 1;
    switch (condition.monCode) {
        case 2369:
            if (sansCooc) {
                bool manque = false;
                SArbre* complement = nullptr;
                const bool tient =
                    TesteComplementSemantiqueS(s, condition, n, o, cellule, relation, &trouve, &manque, &complement);
                const bool cat113 = s.CatMot(n) == 113;
                if (tient) {
                    if (modeAnalyse) CopiePoids(poids, trouve);
                    if (m == 2 && cat113) return !s.Marque(o, 0x02);
                    return true;
                }
                if (m == 3) return false;
                if (m == 2) {
                    if (manque && cat113 &&
                        (complement == nullptr || !s.T(TestArbre::TesteTraits1511_1645_10191, complement)))
                        return !s.Marque(o, 0x02);
                    return true;
                }
                if (s.Trait(n, 1430)) {
                    if (m == 1 && o != nullptr && cellule != nullptr) EchelleAB(poids, 70);
                } else {
                    EchelleAB(poids, 96);
                }
                return true;
            }
            if (!TesteTraitsSemantiquesS(s, condition, n, o, cellule, relation, &trouve, false)) {
                // Without the traits, mode 2 accepts and mode 3 refuses, both leaving the weights
                // alone; in modes 0 and 1 the condition still holds, at the weight
                // FacteurSansTraits allows.
                if (m == 2 || m == 3) return m == 2;
                EchelleAB(poids, FacteurSansTraits(s, n, o));
                return true;
            }
            if (modeAnalyse) CopiePoids(poids, trouve);
            // Mode 3 asks for more than the others: weight B must have stayed at 128, as after an
            // exact match, and N must not pass the trait test.
            if (m == 3) return trouve.monPoidsB == 128 && !s.T(TestArbre::TesteTraits1511_1645_10191, n);
            return true;
        case 2370:
            if (!sansCooc) {
                if (!TesteTraitsSemantiquesS(s, condition, n, o, cellule, relation, &trouve, false)) return false;
                if (m == 3) return trouve.monPoidsB == 128 && !s.T(TestArbre::TesteTraits1511_1645_10191, n);
                return trouve.monPoidsB == 128;
            }
            {
                bool manque = false;
                if (!TesteComplementSemantiqueS(s, condition, n, o, cellule, relation, &trouve, &manque, nullptr) ||
                    (manque && trouve.monPoidsB == 128))
                    return false;
                if (modeAnalyse) CopiePoids(poids, trouve);
                // After the copy, which would otherwise undo it, mode 0 lowers weight A alone: 128
                // becomes 108.
                if (m == 0) poids->monPoidsA = Echelle(poids->monPoidsA, 108);
                return true;
            }
        default:  // 2371
            // Code 2371 works the other way round: having one of the traits counts against N. A
            // marked child, a node without cooccurrences of its own or one flagged by trait 1430
            // is exempt. Substitute traits are not tried, and a match fails in mode 3 and scales
            // both weights by 32 in modes 0 and 1.
            if (o != nullptr && s.a->FilsEstMarque(o, n)) return true;
            if (sansCooc || drapeauS) return true;
            if (!TesteTraitsSemantiquesS(s, condition, n, o, cellule, relation, &trouve, true)) return true;
            if (m == 3) return false;
            if (modeAnalyse) EchelleAB(poids, 32);
            return true;
    }
}

}  // namespace

bool LstCondCooc::Evalue(SArbre* noeud, SArbre* autre, typLien* cellule, uint16_t* code, int relation,
                         PoidsCond* poids) const
{
    // A list nested too deep fails instead of recursing without end. The test comes before the
    // guard, so a refused call leaves the count as it was.
    if (tProfondeur >= kProfondeurMax) return false;
    Profondeur garde;
    PoidsCond local;
    if (poids == nullptr) poids = &local;
    IterCondCooc iter(*this);
    typCondCooc condition;
    bool resultat = true;
    uint8_t continuer = 1;
    // The conditions are joined by AND: the first that fails ends the walk with false. One that
    // clears continuer also ends it, with its own result, and the conditions after it aren't read.
    // An empty list holds.
    while (resultat && continuer == 1 && iter.Suivant(condition)) {
        condition.monMode = monMode;
        resultat = EvalueCondition(condition, noeud, autre, cellule, code, relation, poids, &continuer);
    }
    return resultat;
}

bool LstCondCooc::EvalueSurNoeudAvecArret(SArbre* noeud, typLien* cellule, SArbre* autre, int relation,
                                          PoidsCond* poids, uint8_t* arret) const
{
    ServicesArbre* a = DonneServicesArbre();
    if (noeud == nullptr || a == nullptr) return false;
    PoidsCond local;
    return a->EvalueConditions(noeud, *this, autre, cellule, arret, relation, poids != nullptr ? poids : &local);
}

bool LstCondCooc::EvalueSurNoeud(SArbre* noeud, typLien* cellule, SArbre* autre, int relation, PoidsCond* poids) const
{
    uint8_t arret = 0;
    return EvalueSurNoeudAvecArret(noeud, cellule, autre, relation, poids, &arret);
}

bool TesteCodeCoocNoeud(SArbre* n, SArbre* autre, typLien* cellule, uint16_t code, int mode, uint8_t* sousListe,
                        uint8_t* continuer, SArbre** trouve, PoidsCond* /*poids*/)
{
    Services s;
    // Without both nodes or the services the code can't be judged, and the condition is let
    // through.
    if (autre == nullptr || n == nullptr || !s.Complets()) return true;
    SArbre* local = nullptr;
    const ResultatCode r = TesteCodeNoeud(s, n, autre, cellule, code, mode, trouve != nullptr ? trouve : &local);
    switch (r.issue) {
        // Turns the outcome into the two bytes: code 2374 on category 129 clears *continuer and
        // leaves *sousListe, so the sub-list still applies; on another category it clears
        // *sousListe and the list goes on. Both return true.
        case Issue::Arret: Efface(continuer); return true;
        case Issue::Saute: Efface(sousListe); return true;
        default: return r.valeur;
    }
}

bool EvalueListeDeCondition(const typCondCooc& condition, SArbre* n, SArbre* o, typLien* cellule, int relation,
                            PoidsCond* poids)
{
    if (n == nullptr) return true;
    ServicesArbre* a = DonneServicesArbre();
    if (a == nullptr) return false;
    uint8_t arret = 0;
    return a->EvalueConditions(n, LstCondCooc(condition), o, cellule, &arret, relation, poids);
}

bool TesteNombreLocution(uint16_t code, SArbre* n, int /*mode*/)
{
    Services s;
    if (n == nullptr || !s.Complets()) return false;
    const bool coordonnant = s.a->EstCoordonnant(n);
    switch (code) {
        case 2274: return s.T(TestArbre::NoeudPlurielOuTrait1069, n) || coordonnant;
        // Numbers are masks, 1 for singular and 2 for plural, so a word that may be either has
        // both bits. 2275 reads DonneNombre and asks for the plural bit, while 2276 reads
        // DonneNombreLexical and asks for the singular one.
        case 2275: return (s.a->DonneNombre(n) & 2) != 0 || coordonnant;
        case 2276: return (s.a->DonneNombreLexical(n) & 1) != 0;
        case 2277: return true;
        case 2282:
        case 2283: {
            if ((s.a->DonneNombre(n) & 2) != 0 || coordonnant || s.T(TestArbre::DeterminantPeutEtrePluriel, n))
                return true;
            if (s.m->ATraitSemantique(s.a->DonneNoyau(n), 10000, 1) || s.Trait(n, 1421)) return true;
            SArbre* d = s.a->DonneFilsGaucheDeFonction(n, 110);
            return s.T(TestArbre::NoyauATrait1072EtValeur218Egale32, d);
        }
        default: return false;  // 2278 to 2281
    }
}

void AjouteMotEnEvidence(SArbre* verbe, SArbre* autreVerbe, const char* texte, typContexte* contexte)
{
    Services s;
    if (s.d == nullptr || s.a == nullptr || contexte == nullptr) return;
    if (texte != nullptr && texte[0] != '\0') {
        s.d->AjouteTexte(contexte, "\vG");
        s.d->AjouteTexte(contexte, texte);
        s.d->AjouteTexte(contexte, "\vg");
        return;
    }
    if (verbe != nullptr && s.a->EstVerbe(verbe))
        s.d->AjouteMot(contexte, verbe, 6);
    else if (autreVerbe != nullptr && s.a->EstVerbe(autreVerbe))
        s.d->AjouteMot(contexte, autreVerbe, 6);
}

void SignaleNombreLocution(uint16_t code, SArbre* n, typLien* cellule)
{
    Services s;
    if (n == nullptr || !s.Complets()) return;
    SArbre* v = s.a->DonneNoeudDeCellule(cellule);
    const int lexical = s.a->DonneNombreLexical(n);
    const bool marque = v != nullptr && s.a->FilsEstMarque(v, n);
    SArbre* det = s.a->DonneFilsGaucheDeFonction(n, 110);
    const bool variable = s.a->EstNombreVariable(n);
    // The advice shared by the codes below: it leaves the word as it is, and names the number only
    // if the word can vary in it.
    const auto conseil = [&](int type, int numero, const char* requiert, const char* nombre) {
        Message(s)
            .Mot(v, 17)
            .Texte(requiert)
            .Mot(n, 6)
            .Texte(variable ? nombre : "")
            .Texte(" est approprié ici."_mr)
            .Signale(n, type, 0, numero, 126, 1);
    };
    switch (code) {
        case 2274: {
            // Code 2274 only advises, and only on a word that is singular alone. Among the cases
            // that then drop the advice are a plural sense without trait 1325, trait 1421, a
            // coordination on N or V, and a word category from 108 to 150.
            if (lexical != 1) return;
            if (s.T(TestArbre::NoeudPlurielOuTrait1069, n) && !s.Trait(n, 1325)) return;
            if (s.Trait(n, 1421)) return;
            if (s.Lex(n, 519) && s.CatMot(n) == 405) {
                static const int kGauches[] = {138, 227};
                SArbre* f138 = nullptr;
                if (s.a->FonctionsFilsGauchesParmi(n, &f138, 2, kGauches) && s.Lex(f138, 446)) return;
            }
            if (s.a->EstCoordonnant(n) || (v != nullptr && s.a->EstCoordonnant(v))) return;
            const int catMot = s.CatMot(n);
            if (catMot >= 108 && catMot <= 150) return;
            SArbre* f85 = s.a->DonneFilsDroitDeFonction(n, 85);
            if (f85 != nullptr && s.Cat(f85) == 407 && v != nullptr && s.a->ACooccurrence(v, 4, 2537, 0, false, false))
                s.a->AppliquePourcentagePoidsDernierNoeud(n, cellule, 85);
            Message(s)
                .Mot(v, 17)
                .Texte(" requiert souvent le pluriel. Assurez-vous que l’emploi de "_mr)
                .Mot(n, 6)
                .Texte(" au singulier est approprié ici."_mr)
                .Signale(n, 12, 0, 36, 126, 1);
            return;
        }
        case 2275: {
            if (lexical == 2 || s.Trait(n, 1421) || s.a->EstCoordonnant(n)) return;
            if (s.T(TestArbre::NoyauATrait1069HorsSemantique1641Et1668, n) &&
                !s.T(TestArbre::NoyauATrait1069DeValeurAutreQue128, n))
                return;
            if (s.T(TestArbre::NoyauEstLexie673Ou803, n) && s.Cat(n) == 405 &&
                s.a->DonneFilsDroitDeFonction(n, 137) != nullptr)
                return;
            const bool detSingulier = det != nullptr && (s.a->DonneNombre(det) & 2) == 0;
            // Three outcomes. Without a marked child, an invariable word or a singular determiner
            // brings advice only; with one, the word and its determiner are both put in the plural
            // and signalled; a variable word with no singular determiner gets the same advice
            // under another number.
            if ((!variable || detSingulier) && !marque) {
                conseil(12, 32, " requiert souvent le pluriel dans ce contexte. Assurez-vous que l’emploi de "_mr,
                        " au singulier"_mr);
            } else if (marque) {
                s.a->AccordeEnNombre(n, 2);
                Message(s)
                    .Texte("Dans cette locution verbale, "_mr)
                    .Mot(n, 1)
                    .Texte(" est toujours au pluriel."_mr)
                    .Signale(n, 55, 2, 32, 126, 1);
                if (det != nullptr) {
                    s.a->AccordeEnNombre(det, 2);
                    Message(s)
                        .Texte("Dans cette locution verbale, "_mr)
                        .Mot(n, 1)
                        .Texte(" et les mots qui s’y rapportent sont toujours au pluriel."_mr)
                        .Signale(det, 55, 2, 32, 381, 1);
                }
            } else {
                conseil(12, 36, " requiert souvent le pluriel dans ce contexte. Assurez-vous que l’emploi de "_mr,
                        " au singulier"_mr);
            }
            return;
        }
        case 2276: {
            if (lexical == 1) return;
            const bool detPluriel = det != nullptr && (s.a->DonneNombre(det) & 2) != 0;
            // The singular is imposed more readily than the plural in 2275: a marked child is
            // corrected, and so is a variable word whose determiner is absent or not plural.
            // Otherwise, a plural determiner or an invariable word brings advice only.
            if ((variable && !detPluriel) || marque) {
                s.a->AccordeEnNombre(n, 1);
                const auto ouverture = [&](Message& m) {
                    if (marque) {
                        m.Texte("Dans cette locution verbale, "_mr);
                    } else {
                        m.Texte("Dans cette construction verbale avec "_mr);
                        AjouteMotEnEvidence(v, nullptr, nullptr, m.Contexte());
                        m.Texte(", ");
                    }
                };
                {
                    Message m(s);
                    ouverture(m);
                    m.Mot(n, 1).Texte(" est toujours au singulier."_mr).Signale(n, 55, 2, 35, 126, 1);
                }
                if (det != nullptr) {
                    s.a->AccordeEnNombre(det, 1);
                    Message m(s);
                    ouverture(m);
                    m.Mot(n, 1)
                        .Texte(" et les mots qui s’y rapportent sont toujours au singulier."_mr)
                        .Signale(det, 55, 2, 35, 381, 1);
                }
            } else {
                conseil(12, 35, " requiert souvent le singulier dans ce contexte. Assurez-vous que l’emploi de "_mr,
                        " au pluriel"_mr);
            }
            return;
        }
        case 2283:
            if (lexical == 2 || s.a->EstCoordonnant(n)) return;
            // Settles the number without a message: a word that may be either becomes plural, and
            // one that is singular only is left alone.
            if (lexical == 3) s.a->AccordeEnNombre(n, 2);
            return;
        default: return;
    }
}

void SignaleMajuscule(SArbre* n)
{
    Services s;
    if (n == nullptr || !s.Complets()) return;
    // Form 1 of the word as it is to be written: the parse layer gives the
    // capitalised form for argument 1 of the head word's operation.
    Message(s).Texte("Dans ce contexte, ").Mot(n, 1).Texte(" prend une majuscule.").Signale(n, 18, 2, 348, 156, 1);
}

bool TesteListeLexies(const typCondCooc& condition, SArbre* n, SArbre* o, typLien* cellule, int relation,
                      PoidsCond* poids, bool direct, SArbre* autre, bool imbrique)
{
    Services s;
    if (n == nullptr || !s.Complets() || condition.maValeur < 2) return false;
    const int32_t lexie = s.m->DonneNoLexie(s.a->DonneNoyau(n));
    IterPtrCond iter(condition.maValeur, false);
    uint32_t valeur = 0;
    uint32_t extension = 0;
    bool trouve = false;
    while (iter.Suivant(valeur, extension)) {
        // Values from 268435455 up stand for traits: adding 419 and keeping 16 bits turns
        // 268435455 into trait 418 and 268435456 into 419. Such an entry ends the walk with the
        // trait's answer, and neither its extension nor later entries are used.
        if (valeur >= 268435455u) return s.Trait(n, static_cast<uint16_t>(valeur + 419));
        if (lexie >= 0 && valeur == static_cast<uint32_t>(lexie)) {
            trouve = true;
            break;
        }
        // Relies on the entries being in ascending order: once past the word's number, it can't
        // come any more. A word with a negative number skips both comparisons and can match only a
        // trait entry.
        if (lexie >= 0 && valeur > static_cast<uint32_t>(lexie)) break;
    }
    if (!trouve) {
        // A node without cooccurrences of its own is judged by its semantic complement, once:
        // imbrique stops the second call from going on to a third.
        if (!imbrique && TesteNoeudSansCooc(s, n, condition.monMode, nullptr)) {
            SArbre* complement = s.r->DonneComplementSemantique(n);
            if (complement != nullptr)
                return TesteListeLexies(condition, complement, o, cellule, relation, poids, direct, autre, true);
        }
        return false;
    }
    if (extension == 0) return true;
    LstCondCooc liste(extension, 4);  // sorte 5
    liste.MetsMode(condition.monMode);
    ServicesArbre* a = s.a;
    uint8_t arret = 0;
    PoidsCond local;
    PoidsCond* p = poids != nullptr ? poids : &local;
    // With direct, the entry's own list applies to N with O as the other node; otherwise it
    // applies to O, with autre in that role. Code 2353 uses the first form and 2355 the second.
    if (direct) return a->EvalueConditions(n, liste, o, cellule, &arret, relation, p);
    if (o == nullptr) return false;
    return a->EvalueConditions(o, liste, autre, cellule, &arret, relation, p);
}

bool TesteListeTraits(const typCondCooc& condition, SArbre* n, SArbre* o, PoidsCond* poids)
{
    Services s;
    if (n == nullptr || !s.Complets()) return false;
    IterTraitAuDico iter(condition);
    typCondCooc trait;
    while (iter.Suivant(trait)) {
        bool tient = s.Trait(n, trait.monCode);
        if (!tient && trait.monCode == 1171) tient = Trait1171(s, n);
        if (!tient && trait.monCode == 2175) tient = s.Trait(n, 2532);
        if (!tient) continue;
        // The first trait that holds decides, and its value or the mode may touch the weights:
        // value 12 brings weight A from 128 to 12, and mode 0 sets monArret.
        if (trait.maValeur == 12 && poids != nullptr)
            poids->monPoidsA = static_cast<uint8_t>(poids->monPoidsA * 12 / 128);
        if (condition.monMode == 0 && poids != nullptr) poids->monArret = 1;
        if (condition.monMode == 1 && poids != nullptr && s.Lex(o, 185) &&
            s.Lex(s.a->DonneFilsGaucheDeFonction(o, 60), 826)) {
            SArbre* f45 = s.a->DonneFilsDeFonction(o, 45);
            if (f45 != nullptr && s.Cat(f45) == 424) poids->monPoidsB = 0;
        }
        return true;
    }
    return false;
}

bool TestePossessif(const typCondCooc& condition, SArbre* determinant, SArbre* n, typLien* cellule,
                    PoidsCond* /*poids*/)
{
    Services s;
    return determinant != nullptr && s.Complets() && TestePossessifS(s, condition, determinant, n, cellule);
}

bool TesteTraitNoeud(SArbre* n, uint16_t code, bool* drapeau, bool contournement, int mode)
{
    Services s;
    bool local = false;
    return s.Complets() && TesteTraitNoeudS(s, n, code, drapeau != nullptr ? drapeau : &local, contournement, mode);
}

bool TesteTraitsSemantiques(const typCondCooc& condition, SArbre* n, SArbre* o, typLien* cellule, int relation,
                            PoidsCond* poids, bool contournement)
{
    Services s;
    PoidsCond local;
    return s.Complets() && TesteTraitsSemantiquesS(s, condition, n, o, cellule, relation,
                                                   poids != nullptr ? poids : &local, contournement);
}

bool TesteComplementSemantique(const typCondCooc& condition, SArbre* n, SArbre* o, typLien* cellule, int relation,
                               PoidsCond* poids, bool* manque, SArbre** complement)
{
    Services s;
    PoidsCond local;
    bool manqueLocal = false;
    if (complement != nullptr) *complement = nullptr;
    return s.Complets() &&
           TesteComplementSemantiqueS(s, condition, n, o, cellule, relation, poids != nullptr ? poids : &local,
                                      manque != nullptr ? manque : &manqueLocal, complement);
}

bool IntroducteurDansListeLexies(SArbre* n, uint32_t liste)
{
    Services s;
    if (liste == 0 || n == nullptr || !s.Complets()) return false;
    SArbre* i = s.a->DonneIntroducteur(n);
    if (i == nullptr) return false;
    const int32_t lexie = s.m->DonneNoLexie(s.a->DonneNoyau(i));
    if (lexie < 0) return false;
    IterPtrCond iter(liste, false);
    uint32_t valeur = 0;
    uint32_t extension = 0;
    while (iter.Suivant(valeur, extension)) {
        if (valeur == static_cast<uint32_t>(lexie)) return true;
        if (valeur > static_cast<uint32_t>(lexie)) return false;
    }
    return false;
}

int DonneClasseAccordComplement(SArbre* n)
{
    Services s;
    if (n == nullptr || !s.Complets()) return 2;
    SArbre* c = s.a->DonneFilsDeFonction(n, 45);
    if (c == nullptr) c = s.a->DonneFilsDeFonction(n, 46);
    if (c == nullptr) return 2;
    // Trait 2512 or 2513 together with any of 2509, 2510, 2511 and 2524 gives 2, like an absent
    // complement. Without those four it gives 1, and a complement with neither 2512 nor 2513 gives
    // 32.
    if ((s.Trait(c, 2512) || s.Trait(c, 2513)) &&
        (s.Trait(c, 2524) || s.Trait(c, 2511) || s.Trait(c, 2509) || s.Trait(c, 2510)))
        return 2;
    if (s.Trait(c, 2512)) return 1;
    return s.Trait(c, 2513) ? 1 : 32;
}

// Dispatches one condition by its code. The codes with a case here return from the switch; those
// left go to TesteCodeCooc, after which the condition's value, if not 0, is taken as a sub-list to
// evaluate. In mode 2 several codes correct or explain and then hold, so a correction doesn't cut
// the rest of the list short.
bool EvalueCondition(const typCondCooc& condition, SArbre* n, SArbre* o, typLien* cellule, uint16_t* code, int relation,
                     PoidsCond* poids, uint8_t* continuer)
{
    Services s;
    if (!s.Complets()) return false;
    PoidsCond local;
    if (poids == nullptr) poids = &local;
    const uint32_t v = condition.maValeur;
    const int m = condition.monMode;
    const uint16_t c = condition.monCode;
    // For codes that choose one entry among several: success ends the list and, in mode 0, records
    // the selection; a failure leaves both bytes untouched.
    const auto selection = [&](bool tient) {
        if (tient) {
            Efface(continuer);
            MetsSelection(s, m);
        }
        return tient;
    };
    if (c == 439) {
        poids->maValeur = v;
        return true;
    }
    // These codes hold without a test. They come before the null check on N, as does 439, so they
    // hold for an absent node too.
    if (Parmi<1387, 1388, 1389, 2335, 2336, 2339, 2340, 2341, 2342, 2343, 2350, 2351, 2352, 2428, 2430, 2433, 2435>(c))
        return true;
    if (n == nullptr) return false;
    switch (c) {
        case 2243:
        case 2244:
        case 2245: {
            const int g = c == 2245 ? 2 : 1;
            if (m == 2) {
                s.a->AccordeEnGenre(n, g);
                return true;
            }
            return (s.a->DonneGenre(n) & (1 << g)) != 0;
        }
        case 2274:
        case 2275:
        case 2276:
        case 2277:
        case 2282:
        case 2283:
            if (m == 2) {
                SignaleNombreLocution(c, n, cellule);
                return true;
            }
            if (m == 3) return TesteNombreLocution(c, n, m);
            // While parsing, only a word that EstPronomAccordable accepts is held to the number;
            // the others pass, to be judged in modes 2 and 3.
            return s.m->EstPronomAccordable(s.a->DonneNoyau(n)) ? TesteNombreLocution(c, n, m) : true;
        case 2312:
            // Only the low byte of the value counts, in 128ths: 64 halves weight A, and 128 keeps
            // it.
            if (m != 2) poids->monPoidsA = static_cast<uint8_t>(poids->monPoidsA * (v & 0xFF) / 128);
            return true;
        case 2353: return selection(TesteListeLexies(condition, n, o, cellule, relation, poids, true, nullptr, false));
        case 2354: return !TesteListeLexies(condition, n, o, cellule, relation, poids, false, nullptr, false);
        case 2355: return selection(TesteListeLexies(condition, n, o, cellule, relation, poids, false, nullptr, false));
        case 2364: {
            SArbre* d = s.a->DonneFilsGaucheDeFonction(n, 110);
            return d != nullptr && TestePossessifS(s, condition, d, n, cellule);
        }
        case 2365: return s.r->TesteModesSelon(v, n);
        case 2366: return TesteListeTraits(condition, n, o, poids);
        case 2367: {
            SArbre* premier = nullptr;
            if ((v & 1) != 0) {
                static const int k290[] = {290};
                if (!s.a->FonctionsFilsGauchesParmi(n, &premier, 1, k290)) return false;
            }
            if ((v & 2) != 0) {
                static const int k134[] = {134};
                return s.a->FonctionsFilsDroitsParmi(n, &premier, 1, k134);
            }
            return true;
        }
        case 2368: return !TesteListeTraits(condition, n, o, poids);
        case 2369:
        case 2370:
        case 2371: return PondereComplement(s, condition, n, o, cellule, relation, poids);
        case 2426: {
            if (!s.Lex(n, 268)) return true;
            static const int k137[] = {137};
            SArbre* f = nullptr;
            if (!s.a->FonctionsFilsParmi(n, &f, 1, k137)) return false;
            if (f != nullptr && s.a->FilsEstMarque(n, f)) return s.Trait(f, 2015);
            return true;
        }
        case 2475: {
            if (s.a->ADrapeau(n, 0x02)) {
                if (m != 0 && (v & 1) != 0 && !s.T(TestArbre::TesteTraits2509A2512, o)) return false;
                if (m == 0 && (v & 0x20) == 0) return false;
            }
            if (m == 0 || m == 1) return true;
            if (m == 3) return s.T(TestArbre::TesteModesParticipe, n, nullptr, static_cast<int>(v));
            if (s.a->EstVerbe(n) && s.d != nullptr) {
                s.d->ExpliqueAccordParticipe(cellule, n, v, false);
                if (o != nullptr && s.a->EstVerbe(o)) s.d->ExpliqueAccordParticipe(cellule, o, v, true);
            }
            return true;
        }
        case 2476:
            if (!s.a->EstVerbe(n)) return true;
            if (m == 0) {
                if (code != nullptr) *code = static_cast<uint16_t>(v);
            } else if (m == 1 || m == 2) {
                s.a->DonneNoeudDAccord(n, s.a->DonneNoeudDeCellule(cellule), cellule, v);
            }
            return true;
        case 2605:
            if (m == 2) {
                SignaleMajuscule(n);
                return true;
            }
            if (m == 3) return s.m->CommenceParMajuscule(s.a->DonneNoyau(n));
            return true;
        case 2608: return !TesteListeLexies(condition, n, o, cellule, relation, poids, false, nullptr, false);
        case 2609: {
            SArbre* i = s.a->DonneIntroducteur(n);
            if (i == nullptr) return false;
            // The roles shift by one: the introducer is the word looked up, N becomes the other
            // node, to which the entry's list applies, and the cell's head node stands in as the
            // other one for that list. The cell itself isn't passed.
            return TesteListeLexies(condition, i, n, nullptr, relation, poids, false, s.a->DonneNoeudDeCellule(cellule),
                                    false);
        }
        case 2610: {
            const bool tient = TesteListeLexies(condition, n, o, cellule, relation, poids, false, nullptr, false);
            if (tient) MetsSelection(s, m);
            return tient;
        }
        default: break;
    }
    // 1 means that the sub-list still has to hold; the test may clear it, or clear *continuer,
    // through the pointers it gets.
    uint8_t sousListe = 1;
    SArbre* trouve = nullptr;
    if (!s.a->TesteCodeCooc(n, o, cellule, c, m, &sousListe, continuer, &trouve, poids)) return false;
    if (TrouveUnFils(c)) {
        if (v == 0) return true;
        // The child's list was asked for but ruled out, so the condition fails, whereas for the
        // codes below a cleared byte lets it hold.
        if (sousListe == 0) return false;
        // The child found becomes the node under test, N the other node, and the relation is fixed
        // at 15 instead of the caller's.
        return EvalueListeDeCondition(condition, trouve, n, cellule, 15, poids);
    }
    if (v != 0 && sousListe != 0) return EvalueListeDeCondition(condition, n, o, cellule, relation, poids);
    return true;
}
