#include "engine/rules/PaireDeMots.h"
#include "engine/rules/EspacementEntreMots.h"
#include "engine/rules/EspacementSelonReglages.h"

#include <cstring>

#include "base/bytes/LitteralMacRoman.h"
#include "base/text/Arithmetique.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/parse/typFils.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/rules/Contraction.h"
#include "engine/rules/ElisionEtEuphonie.h"
#include "engine/rules/RepetitionMots.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"
#include "settings/_Reglages.h"

// Under their names here: Mot::VerifieSeparateursTriades is
// Mot::CorrigeSeparateursNombre; Mot::AAutreLectureDeCategorie is
// Mot::ExisteAutreLectureDeCategorie; Mot::ATrait337_338_339Ou345 is
// Mot::ATrait337A339Ou345; SArbre::EstSansDependant is
// SArbre::SansFilsSignificatif(false); SArbre::AMarqueNoeud400 is
// SArbre::ADeterminant; word flags E and F are the initial and current
// state bit 4 (typed with a hyphen, hyphen to write).

namespace {

const char* MotSorteEspace(int valeur)
{
    switch (valeur) {
        case 1: return "sécable"_mr;
        case 2: return "insécable"_mr;
        default: return "fine";
    }
}

// The kind word of the separator found by Mot::CorrigeSeparateursNombre (0
// insécable, 1 sécable, 2 fine).
const char* MotSorteTrouvee(int sorte)
{
    return MotSorteEspace(sorte == 0 ? 2 : sorte == 1 ? 1 : 5);
}

// The digits of the number's integer part as written; -1 past 18 (no exact
// value).
int ChiffresEntiers(const Mot* w)
{
    const char* f = w->DonneForme();
    if (f == nullptr) return 0;
    int n = 0;
    for (; *f != 0 && *f != ',' && *f != '.'; ++f)
        if (*f >= '0' && *f <= '9') ++n;
    return n > 18 ? -1 : n;
}

// «un» the numeral, or an article «un», «une» before a noun of a unit
// («de un à trois», «de une heure à deux»): «de» stays written in full.
bool EstLexie1137OuTrait1064AvecGouverneurUnite(const Mot* r)
{
    if (r == nullptr) return false;
    if (r->EstLexie(lexie::unNombre)) return true;
    if (!r->ATrait(1064)) return false;
    const auto unite = [](Mot* m, void*) { return m->ATrait(1703); };
    return r->ChercheMotSuivant(unite, nullptr) != nullptr;
}

bool AFilsDroitDeFonction(SArbre* noeud, uint16_t fonction)
{
    return noeud->DonneFilsDroitDeFonction(fonction) != nullptr;
}

// 1. The digit groups of a number against the settings. A number quoted
// («12345», « 2738404 ») is a code, a password or an identifier, which
// takes no separator; so may be a lone number at the top of a partial
// analysis, checked only as the quantity of the noun after it.
void VerifieTriades(const typCadreNoeud* lien, Mot* w, const Mot* r)
{
    const _Reglages& reglages = DonneReglagesPredicats();
    if (!reglages.espacements.corrigerEspacesAutres || w->AIndicateurs(uint64_t{1} << 28)) return;
    if (r != nullptr && r->DonneCategorie() == 176) return;
    const int chiffres = ChiffresEntiers(w);
    if (chiffres <= 3) return;
    const bool quatre = chiffres == 4;
    const uint16_t l = lien != nullptr ? lien->maFonction : 0;
    SArbre* noeud = lien != nullptr ? lien->monNoeud : nullptr;
    if (quatre && l == 189) return;
    uint8_t valeur;
    if (l == 0 && (noeud == nullptr || noeud->SansFilsSignificatif(false)) &&
        (r == nullptr || r->DonneCategorie() != 45))
        return;
    if (l == 110 || l == 197 || l == 184 || (l == 0 && (noeud == nullptr || noeud->SansFilsSignificatif(false)))) {
        valeur = quatre ? reglages.espacements.espaceNombreDe4Chiffres : reglages.espacements.espaceTriades;
    } else if (l == 41) {
        return;
    } else {
        if (noeud == nullptr) return;
        if (noeud->DonneCategorie() == 298 || noeud->DonneCategorie() == 312 ||
            AFilsDroitDeFonction(noeud, fonction::codePostal) || l == 270 || noeud->ADeterminant())
            return;
        if (!quatre) {
            valeur = reglages.espacements.espaceTriades;
        } else {
            if (noeud->DonneCategorie() == 437 || AFilsDroitDeFonction(noeud, 137) || AFilsDroitDeFonction(noeud, 36))
                return;
            valeur = reglages.espacements.espaceNombreDe4Chiffres;
        }
    }
    if (valeur == 4) return;
    int presente = 3;
    if (!w->CorrigeSeparateursNombre(valeur, &presente)) return;
    w->FixeIndicateurCorrection(1);
    typContexte c;
    uint16_t numero;
    if (valeur == 0) {
        c.AjouteTexte("Vos réglages demandent que les nombres de quatre chiffres ne contiennent aucune espace."_mr);
        numero = 467;
    } else if (presente == 3) {
        c.AjouteTexte("Vos réglages demandent une espace "_mr).AjouteTexte(MotSorteEspace(valeur));
        c.AjouteTexte(" comme séparateur de triades"_mr);
        if (quatre) c.AjouteTexte(" dans les nombres de quatre chiffres");
        c.AjouteTexte(".");
        numero = 466;
    } else {
        c.AjouteTexte("Vos réglages demandent une espace \vG"_mr).AjouteTexte(MotSorteEspace(valeur));
        c.AjouteTexte("\vg comme séparateur de triades"_mr);
        if (quatre) c.AjouteTexte(" dans les nombres de quatre chiffres");
        c.AjouteTexte(". Or, l’espace présente était \vG"_mr);
        c.AjouteTexte(MotSorteTrouvee(presente)).AjouteTexte("\vg.");
        uint16_t premier = 0;
        if (!DonneNumerosDetectionEspace(valeur, 0, false, false, &premier, &numero)) numero = 468;
    }
    w->SignaleDetectionListe1(28, 2, numero, &c, 723, 1, 0);
}

bool AutreLectureAutour(const Mot* w)
{
    return w->ChercheMotPrecedent(&RappelTout, nullptr) != nullptr ||
           w->ChercheMotSuivant(&RappelTout, nullptr) != nullptr;
}

// 2. The end of the sentence.
void VerifieFinDePhrase(const typCadreNoeud* lien, Mot* w)
{
    const uint16_t l = lien != nullptr ? lien->maFonction : 0;
    if (w->EstMarqueB() && l != 1 && (l != 0 || AutreLectureAutour(w))) {
        w->FixeMarqueB(false);
        if (w->DonneCategorie() == 51) {
            SignaleFormeEuphoniqueAdjectif(w);
        } else {
            typContexte c;
            c.AjouteTexte("Cette forme ");
            c.AjouteMot(w, 206);
            c.AjouteTexte(" n’est pas requise dans ce contexte."_mr);
            w->SignaleDetectionListe1(25, 2, 297, &c, 558, 1, 0);
        }
    }
    // Only the sentence's last word ends it: the walk of a partial cover may
    // hand a last word that some word still follows.
    if (w->ChercheMotSuivant(&RappelTout, nullptr) == nullptr) VerifieEspaceApresPonctuationFinale(w);
}

void SignaleHarmonie(Mot* sur, uint16_t type, uint8_t gravite, typContexte& c)
{
    sur->SignaleDetectionListe1(type, gravite, 138, &c, 575, 1, 0);
}

bool EstSigneOuvrant(const Mot* w)
{
    return w->EstSigneOuvrant();
}

// Whether a word that can only be a conjugated verb follows the conjunction
// before the next punctuation: the conjunction then joins clauses, not
// brief elements (the «a» read in «à» does not count).
bool CoordonneUneProposition(const Mot* conjonction)
{
    const auto nonFini = [](Mot* m, void*) { return !m->EstVerbeFini(); };
    for (const Mot* m = conjonction->ChercheMotSuivant(&RappelTout, nullptr); m != nullptr;
         m = m->ChercheMotSuivant(&RappelTout, nullptr)) {
        const uint16_t c = m->DonneCategorie();
        if (c >= 180 && c <= 187) return false;
        if (m->EstVerbeFini() && m->ChercheAutreLecture(nonFini, nullptr) == nullptr) return true;
    }
    return false;
}

// 7. The comma before a coordinating conjunction.
bool VerifieVirguleDevantConjonction(Mot* w, Mot* r, uint8_t octet)
{
    const uint16_t cw = w->DonneCategorie();
    if ((cw >= 180 && cw <= 187) || EstSigneOuvrant(w) || cw == 85) return false;
    const uint16_t cr = r->DonneCategorie();
    // The message is composed only when there is one to give: most pairs
    // leave here without it.
    if (cr == 163 && r->ATrait(1373)) {
        typContexte c;
        c.AjouteTexte("Une virgule est requise à gauche de "_mr);
        c.AjouteMot(r, 129);
        if (!r->ATrait337A339Ou345()) c.AjouteTexte(".");
        r->SignaleDetectionListe1(63, 2, 341, &c, 585, 4, 0);
        return true;
    }
    // The comma is left out rightly between short coordinated elements
    // («précise mais difficile»), which only a complete analysis shows: on a
    // partial one (flag byte clear) the advice is not given.
    if (octet == 0) return false;
    const bool lexie488 = r->EstLexie(488);
    if (cr != 167 && !lexie488) return false;
    if (!DonneReglagesPredicats().ponctuation.alerterVirguleDevantMaisOuCar) return false;
    const auto categorie49 = [](Mot* m, void*) { return m->DonneCategorie() == 49; };
    if (cr != 167 && !(cw != 35 || w->ChercheMotPrecedent(categorie49, nullptr) == nullptr)) return false;
    // Nor between brief elements such as two attributes («précise mais
    // difficile à comprendre»), which the message itself allows.
    if (!CoordonneUneProposition(r)) return false;
    typContexte c;
    c.AjouteTexte("On met habituellement une virgule à gauche de la conjonction "_mr);
    c.AjouteMot(r, 129);
    c.AjouteTexte(
        ". L’absence de virgule est cependant permise si les éléments coordonnés par ce mot sont très brefs."_mr);
    r->SignaleDetectionListe1(63, 2, lexie488 ? 343 : 344, &c, 585, 4, 0);
    return false;
}

}  // namespace

void ProposeLOnContreHiatus(Mot* w, Mot* n, Mot* n2)
{
    if (n == nullptr || DonneReglagesPredicats().auteur.habilete == 2 || !n->EstLexie(lexie::on)) return;
    switch (w->DonneCategorie()) {
        case 157:
        case 171:
        case 164:
        case 143:
        case 128:
        case 127:
        case 145:
        case 144: break;
        default: return;
    }
    if (n2 != nullptr && n2->CommencePar('l')) return;
    typContexte c;
    c.AjouteTexte(
        "Pour des raisons d’harmonie sonore, il serait préférable d’utiliser \vGl’on\vg au lieu de \vGon\vg, évitant ainsi l’hiatus provoqué par la séquence "_mr);
    c.AjouteMot(w, 129);
    c.AjouteTexte(" ");
    c.AjouteMot(n, 129);
    c.AjouteTexte(".");
    n->SignaleDetectionListe1(12, 0, 138, &c, 575, 1, 0);
}

void VerifieQueLOnDevantCon(Mot* w, Mot* n, Mot* n2)
{
    if (w->DonneCategorie() != 170 || n == nullptr || !n->EstLexie(lexie::on) || n2 == nullptr) return;
    const char* f = n2->DonneForme();
    if (f == nullptr) return;
    const char* syllabe = nullptr;
    if (std::strncmp(f, "con", 3) == 0)
        syllabe = "\vGcon-\vg";
    else if (std::strncmp(f, "comb", 4) == 0 || std::strncmp(f, "comp", 4) == 0)
        syllabe = "\vGcom-\vg";
    if (syllabe == nullptr) return;
    typContexte c;
    c.AjouteTexte(
        "Pour des raisons d’harmonie sonore, on utilise \vGque l’on\vg au lieu de \vGqu’on\vg quand le mot qui suit commence par la syllabe "_mr);
    c.AjouteTexte(syllabe).AjouteTexte(".");
    SignaleHarmonie(n, 26, 2, c);
}

void VerifieAccordToutAdverbe(const typCadreNoeud* lien, Mot* a)
{
    if (lien == nullptr || lien->monPrecedent == nullptr || lien->maFonction == 33 || a == nullptr) return;
    SArbre* t = lien->monNoeud;
    SArbre* g = lien->monPrecedent->monNoeud;
    Mot* tout = t->DonneNoyau();
    if (g == nullptr || tout == nullptr) return;
    const Mot* tg = g->DonneNoyau();
    const int32_t categorie = tg != nullptr && tg->EstLexie(lexie::autreAdjectif) ? 492 : 489;
    typContexte c;
    uint16_t numero = 72;
    if (lien->maFonction == 30) {
        const uint16_t genre = g->DonneGenre();
        if ((genre & 1) != 0) {
            if (genre == 1) tout->MetsGenreCourant(1);
            tout->MetsNombreCourant(1);
            c.AjouteMot(t, 1);
            c.AjouteTexte(", qui est ici adverbe et donne le sens de \vGtrès \vg"_mr);
            c.AjouteMot(g, 1);
            c.AjouteTexte(", ne s’accorderait que si "_mr);
            c.AjouteMot(g, 1);
            c.AjouteTexte(" était féminin et non élidant."_mr);
        } else if (genre == 2 && a->AdmetElision()) {
            tout->MetsGenreCourant(1);
            tout->MetsNombreCourant(1);
            c.AjouteTexte("L’adverbe "_mr);
            c.AjouteMot(t, 1);
            c.AjouteTexte(", qui signifie «complètement, totalement», reste ici invariable, car "_mr);
            c.AjouteMot(g, 1);
            c.AjouteTexte(" commence par ");
            c.AjouteTexte(a->CommenceParVoyelle(nullptr) ? "une voyelle" : "un «h» muet"_mr);
            c.AjouteTexte(".");
        } else if (genre == 2) {
            const uint16_t nombre = g->DonneNombre();
            if (!(nombre == 3 && tout->DonneNombre() == 3)) tout->MetsNombreCourant(nombre);
            if (a->InterditElision())
                tout->MetsGenreCourant(2);
            else if (tout->DonneGenre() != 2)
                return;
            c.AjouteTexte("L’adverbe "_mr);
            c.AjouteMot(t, 2);
            c.AjouteTexte(", généralement invariable, s’accorde ici avec "_mr);
            c.AjouteMot(a, 129);
            c.AjouteTexte(".");
            numero = 70;
        } else {
            return;
        }
    } else {
        if (tout->DonneGenre() == 1 && tout->DonneNombre() == 1) return;
        tout->MetsGenreCourant(1);
        tout->MetsNombreCourant(1);
        c.AjouteTexte("L’adverbe "_mr);
        c.AjouteMot(t, 1);
        c.AjouteTexte(
            " ne varie que s’il modifie un adjectif féminin commençant par une consonne ou un «h» aspiré. "_mr);
        const uint16_t ca = a->DonneCategorie();
        if (ca == 51 || ca == 208)
            c.AjouteTexte("Or, l’adjectif qui suit ne répond pas à cette condition"_mr);
        else if (ca == 35 || ca == 36)
            c.AjouteTexte("Or, ici, il ne modifie pas un adjectif, mais un adverbe");
        else
            c.AjouteTexte("Or, ici, il ne modifie pas un adjectif");
        c.AjouteTexte(".");
        t->SignaleDetection(40, 2, 72, &c, 489, 1, 0);
        return;
    }
    t->SignaleDetection(40, 2, numero, &c, categorie, 1, 0);
}

void VerifiePaireDeMots(const typCadreNoeud* lien, Mot* w, Mot* r, Mot* r2, uint8_t octet)
{
    if (w == nullptr) return;
    const uint16_t l = lien != nullptr ? lien->maFonction : 0;
    const uint16_t cw = w->DonneCategorie();
    Mot* n = r;
    Mot* n2 = r2;
    if (r != nullptr && r->DonneCategorie() == 176) {
        n = r2;
        n2 = nullptr;
    }
    // 1.
    if (cw == 71) VerifieTriades(lien, w, r);
    // 2.
    if (r == nullptr) {
        VerifieFinDePhrase(lien, w);
        return;
    }
    // 3.
    if (l != 1 && n != nullptr && (cw == 42 || (cw == 63 && l == 30))) VerifieAccordToutAdverbe(lien, n);
    // 4.
    if (cw == 136 && n != nullptr && n->EstLexie(lexie::lOn)) {
        typContexte c;
        c.AjouteTexte(
            "Pour des raisons d’harmonie sonore, on utilise \vGon\vg plutôt que \vGl’on\vg après le pronom \vGdont\vg."_mr);
        SignaleHarmonie(n, 26, 2, c);
    }
    // 5.
    if (w->EstLexie(lexie::lOn) && n != nullptr && n->CommencePar('l')) {
        typContexte c;
        c.AjouteTexte(
            "Pour des raisons d’harmonie sonore, on utilise \vGon\vg plutôt que \vGl’on\vg quand le mot qui suit commence par la lettre \vGl\vg."_mr);
        SignaleHarmonie(w, 26, 2, c);
    }
    // 6. The suggestion against the hiatus, a matter of style on correct
    // French, is made on complete analyses only (flag byte set).
    if (octet != 0) ProposeLOnContreHiatus(w, n, n2);
    VerifieQueLOnDevantCon(w, n, n2);
    // 7.
    VerifieVirguleDevantConjonction(w, r, octet);
    // 8.
    if (cw == 193 && r->DonneCategorie() == 71 && DonneReglagesPredicats().expressionsAnglaises.alerterAnglicismes &&
        l != 199) {
        typContexte c;
        c.AjouteTexte(
            "Si le symbole \vG#\vg est synonyme ici de «numéro», il faudrait le remplacer par l’abréviation \vGnº\vg. En français, \vG#\vg dénote le dièse en musique ou une touche téléphonique spéciale; ce n’est qu’en anglais qu’il est synonyme de «numéro»."_mr);
        w->SignaleDetectionListe1(5, 0, 96, &c, 273, 1, 0);
    }
    // 9.
    if ((cw == 5 || cw == 6) && (l != 1 || w->EstMarqueA() || EstArticleAContracter(r)) && l != 121)
        VerifieContraction(w, r);
    // A determiner or a preposition written twice that a partial cover
    // leaves unlinked.
    if (octet == 0) VerifieMotRedoubleNonRattache(lien, w, r);
    // 10.
    if (n != nullptr && ((w->ATrait(1228) && !(cw == 6 && EstLexie1137OuTrait1064AvecGouverneurUnite(r))) ||
                         w->ATrait(18) || w->ATrait(19) || w->EstLexie(lexie::jusques))) {
        if (l != 1 || w->EstMarqueB()) VerifieElisionEtEuphonie(lien, w, r, n);
    }
    // 11.
    if (r->EstMarqueI()) return;
    // Only a word and the one that starts where it ends make a pair; the
    // contexts read from the links count on a full analysis only (the links
    // of a partial cover are no ground for a detection).
    if (r->DonneDebut() == w->DonneFin()) VerifieEspacementEntreMots(w, r, octet != 0 ? lien : nullptr);
    if (r->AEtatBit4() && !r->AEtatInitialBit4()) w->FixeEspacement(0, 0);
}
