#include "engine/rules/EspacementEntreMots.h"

#include <cstring>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/rules/EspacementSelonReglages.h"
#include "engine/words/Mot.h"
#include "engine/words/contexte/typContexte.h"
#include "settings/_Reglages.h"

// Mot::EstMarqueB is Mot::AEtatBit2 (an elided or euphonic form), EstMarqueE
// Mot::AEtatInitialBit4 (typed with a hyphen), the rules' flag F
// Mot::AEtatBit4 (the hyphen to write); the lexical stage records neither
// flag H nor flag J, nor the three-bit code of a reading (answers false and
// 0), and no region name is known to a reading (a postal code after one is
// left alone); a reading's own flag word is not kept, so a hyphen after a
// word is marked as joined after a prefix only.

namespace {

constexpr uint16_t kTypeEspacement = 27;
constexpr uint8_t kGraviteEspacement = 2;
constexpr int32_t kCategorieEspacement = 742;

const _Espacements& Espacements()
{
    return DonneReglagesPredicats().espacements;
}

bool MarqueB(const Mot* m)
{
    return m->AEtatBit2();
}
// A written form that ends with an apostrophe («l’», «qu’», «jusqu’»): an
// elided form, which the lexical stage reads without the state bit.
bool FinitParApostrophe(const Mot* m)
{
    const char* f = m->DonneForme();
    if (f == nullptr || *f == 0) return false;
    const unsigned char dernier = static_cast<unsigned char>(f[std::strlen(f) - 1]);
    return dernier == '\'' || dernier == 0xD5;
}
bool MarqueE(const Mot* m)
{
    return m->AEtatInitialBit4();
}
bool MarqueF(const Mot* m)
{
    return m->AEtatBit4();
}
bool MarqueH(const Mot*)
{
    return false;
}
bool MarqueJ(const Mot*)
{
    return false;
}

void Signale(Mot* mot, uint16_t numero, const char* message, uint16_t drapeaux, uint16_t type = kTypeEspacement,
             int32_t categorie = kCategorieEspacement)
{
    typContexte c;
    c.AjouteTexte(message);
    mot->SignaleDetectionListe1(type, kGraviteEspacement, numero, &c, categorie, drapeaux, 0);
}

constexpr const char* kInutileADroite = "L’espace à droite est inutile dans ce contexte."_mr;
constexpr const char* kInutileAGauche = "L’espace à gauche est inutile dans ce contexte."_mr;

bool EstSymboleMonetaire(Mot* mot, void*)
{
    return mot != nullptr && mot->ATrait(346) && mot->ATraitSemantique(1717);
}

bool CommencePar(const Mot* m, char c)
{
    const char* f = m->DonneForme();
    return f != nullptr && f[0] == c;
}

bool EstSigne(const Mot* m, char c)
{
    const char* f = m->DonneForme();
    return f != nullptr && f[0] == c && f[1] == 0;
}

// A sign glued to the word after it: the blanks after it are none and
// something of the sentence follows.
bool ColleADroite(const Mot* m)
{
    return m->DonneNombreEspaces() == 0 && !m->FinitParJetonMarque() && !m->FinitParJetonMarque2();
}

// Signs that, glued to a neighbour, belong to a word rather than to the
// punctuation of the sentence, so that neither pair around them gets a
// spacing detection: a hyphen glued to either side («Faites-y»,
// «Reconnectez-vous», the option «-k»), which the lexical stage does not
// link to its words; a colon glued to what follows («::1», «10:30»); a
// point glued to the word after it inside a sentence («.local»,
// «fichier.txt»), which never ends the sentence there.
bool SigneDansUnMot(const Mot* gauche, const Mot* droite)
{
    const int n = gauche->DonneNombreEspaces();
    if (n == 0 && (CommencePar(droite, '-') || EstSigne(gauche, '-'))) return true;
    if (EstSigne(droite, '-') && ColleADroite(droite)) return true;
    if (EstSigne(gauche, ':') && n == 0) return true;
    if (EstSigne(droite, ':') && ColleADroite(droite)) return true;
    return n == 0 && EstSigne(gauche, '.');
}

bool EstSymboleSansEspace(uint16_t c)
{
    return c == 189 || c == 190 || c == 191 || c == 193 || c == 197;
}

}  // namespace

bool MotSuivantAccepteSansEspace(Mot* mot, void* /*argument*/)
{
    if (mot == nullptr) return false;
    if (EstSymboleMonetaire(mot, nullptr)) return true;
    const uint16_t c = mot->DonneCategorie();
    const bool prefixe = c == 71 || c == 84 || (c >= 190 && c <= 193) || c == 195 || c == 197 || c == 204 ||
                         (mot->ATraitSemantique(1674) && mot->FormeCommenceParMajuscule());
    return prefixe && mot->ChercheMotSuivant(&EstSymboleMonetaire, nullptr) != nullptr;
}

void VerifieEspacementEntreMots(Mot* gauche, Mot* droite, const typCadreNoeud* cadre)
{
    if (gauche == nullptr || droite == nullptr) return;
    const uint16_t cg = gauche->DonneCategorie();
    const uint16_t cd = droite->DonneCategorie();
    const int n = gauche->DonneNombreEspaces();
    const _Espacements& e = Espacements();
    // 1. A hyphen typed or required between the two: the hyphen rules'.
    if (MarqueF(droite) != MarqueE(droite)) {
        if (MarqueE(droite) && !MarqueF(droite) && cg == 2) droite->MetsIndicateurs(uint64_t{1} << 31, true);
        return;
    }
    // 2.
    if (gauche->FinitParJetonMarque()) return;
    if (SigneDansUnMot(gauche, droite)) return;
    // 3. Pair signs.
    const auto signeDouble = [](uint16_t c) { return c == 176 || c == 177 || c == 179 || c == 188; };
    if ((signeDouble(cg) && gauche->EstSigneOuvrant()) || (signeDouble(cd) && droite->EstSigneFermant())) {
        if (e.corrigerEspacesSignesPonctuationParPaire != 0)
            VerifieEspacementSelonReglages(gauche, cg, droite, cd, cadre, false);
        return;
    }
    // 4. Punctuation signs.
    if (cd == 180 || cd == 185 || cd == 187 || cg == 185) {
        if (e.corrigerEspacesSignesPonctuation != 0)
            VerifieEspacementSelonReglages(gauche, cg, droite, cd, cadre, false);
        return;
    }
    // 5. Numbers, names and dates.
    if (EstChiffreEtSymbolePourcent(gauche, droite) || EstChiffreEtSymboleMonetaire(gauche, droite) ||
        EstChiffreEtUniteDeMesure(gauche, droite) || EstJourEtMois(gauche, droite) ||
        (cg == 45 && (cd == 71 || (gauche->ATraitSemantique(1711) && cd == 100))) || gauche->ATrait(1177) ||
        (cg == 68 && gauche->ATraitSemantique(1783)) || cg == 71) {
        if (e.corrigerEspacesAutres != 0) VerifieEspacementSelonReglages(gauche, cg, droite, cd, cadre, true);
        return;
    }
    // 6. No space wanted next to these: reported when there is one.
    {
        Mot* cible = nullptr;
        const char* message = nullptr;
        uint16_t numero = 0;
        // A word the elision rule marks («le arbre» → «l’arbre») loses its
        // blank with the elision, whose message says so: the blank is
        // corrected without a message of its own.
        const bool elision = MarqueB(gauche) && gauche->ATrait(1228) && !FinitParApostrophe(gauche);
        if ((MarqueB(gauche) && gauche->ATrait(1228)) || FinitParApostrophe(gauche) || gauche->EstLexie(761) ||
            gauche->EstLexie(1106)) {
            cible = gauche, message = kInutileADroite, numero = 401;
        } else if (MarqueF(droite)) {
            cible = gauche, message = kInutileADroite, numero = 394;
        } else if (cg == 178 && gauche->EstSigneOuvrant()) {
            cible = gauche, message = kInutileADroite, numero = 417;
        } else if (cd == 184) {
            cible = droite, message = kInutileAGauche, numero = 405;
        } else if (cd == 178 && !droite->EstSigneOuvrant()) {
            cible = droite, message = kInutileAGauche, numero = 417;
        } else if (cd == 195 || cd == 204) {
            cible = droite, message = kInutileAGauche, numero = 424;
        }
        if (cible != nullptr) {
            if (n > 0) {
                if (!elision) Signale(cible, numero, message, 4);
                gauche->CorrigeEspacement(0, 0, cible);
            }
            return;
        }
    }
    // 7. The symbols of category 196.
    if (cg == 196 || cd == 196) {
        if (n > 0) {
            Mot* cible = cg == 196 ? gauche : droite;
            Signale(cible, 424, cg == 196 ? kInutileADroite : kInutileAGauche, 1);
            gauche->CorrigeEspacement(0, 0, cible);
        }
        return;
    }
    // 8. Two spaces before a Canadian postal code.
    if (cd == 93 && ((cg == 68 && gauche->ATrait(1415)) || (cg == 179 && gauche->EstSigneFermant()) || cg == 184)) {
        if (n != 2) {
            Signale(
                droite, 359,
                "La Société canadienne des postes recommande de mettre \vGdeux\vg espaces devant le code postal."_mr, 1,
                kTypeEspacement, 708);
            gauche->CorrigeEspacement(2, 0, droite);
        }
        return;
    }
    // 9. One space is the norm.
    if (n <= 1) {
        // One space: nothing to say whatever the words (the tests below
        // only ever stop).
        if (n == 1) return;
        if (EstSymboleSansEspace(cg) || EstSymboleSansEspace(cd)) return;
        if (gauche->ATrait(346) && !gauche->ATrait(1415) && gauche->EstMemeLexieQue(droite, 0)) return;
        if (cd == 71 && EstSymboleMonetaire(gauche, nullptr)) return;
        if ((cg == 68 || gauche->EstMarqueG()) && cd == 179 && droite->EstSigneOuvrant() &&
            droite->ChercheMotSuivant(&MotSuivantAccepteSansEspace, nullptr) != nullptr)
            return;
        if (MarqueF(droite) || (cd == 176 && droite->ATrait(1333) && droite->EstSigneOuvrant())) return;
        gauche->CorrigeEspacement(1, 0, gauche);
        if (gauche->EstLexie(990) || gauche->EstLexie(510) || cg == 136) return;
        if (gauche->ATrait(1228) && MarqueH(gauche) && !MarqueB(gauche)) return;
        if (!MarqueE(droite) || MarqueF(droite))
            Signale(gauche, 393, "Une espace est requise à droite dans ce contexte."_mr, 4);
        else
            Signale(gauche, 395, "Le trait d’union qui suivait doit être remplacé par une espace."_mr, 4);
        return;
    }
    // 10. Several spaces.
    if (e.corrigerEspacesSuperflues == 0 || gauche->FinitParJetonMarque()) return;
    typContexte c;
    uint16_t drapeaux = 4;
    if (n == 2) {
        c.AjouteTexte("Il y a deux espaces à droite, alors qu’une seule espace est requise dans ce contexte."_mr);
    } else {
        c.AjouteTexte("Il y a plusieurs espaces à droite de "_mr);
        c.AjouteMot(gauche, 129);
        c.AjouteTexte(
            ". Si c’est pour des raisons d’alignement, il vaut habituellement mieux utiliser les tabulateurs."_mr);
        drapeaux = 1;
    }
    gauche->SignaleDetectionListe1(12, kGraviteEspacement, 400, &c, kCategorieEspacement, drapeaux, 0);
    gauche->CorrigeEspacement(1, 0, gauche);
}

void VerifieEspaceApresPonctuationFinale(Mot* mot)
{
    if (mot == nullptr) return;
    if (mot->FinitParJetonMarque() || mot->FinitParJetonMarque2() || mot->DonneNombreEspaces() > 2 || MarqueJ(mot) ||
        mot->DonneCategorie() != 180)
        return;
    const _Espacements& e = Espacements();
    if (e.corrigerEspacesSignesPonctuation == 0) return;
    uint8_t valeur = 0;
    if (mot->ATrait(1233) || mot->ATrait(1232) || mot->ATrait(1244))
        valeur = e.espaceApresPointsExclEtInterr;
    else if (mot->ATrait(1231) || mot->ATrait(1234))
        valeur = e.espaceApresPointFinal;
    else
        return;
    SignaleEspacementApresSigne(mot, 180, valeur, DonneNomSigne(mot, 180));
}
