#include "engine/parse/PassesPhrase.h"

#include <atomic>

#include "base/containers/Liste.h"
#include "engine/lexicon/Installations.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/Antecedent.h"
#include "engine/parse/CombinaisonsPaire.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/ServicesAnalyseur.h"
#include "engine/words/Analex.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/Mot.h"
#include "settings/_Reglages.h"

namespace {

std::atomic<const PassesPhrase*> gPasses{nullptr};
const PassesPhrase kPassesNeutres{};

// The anaphora list of the running antecedent pass, and the acceptance check
// that the sentence walk asks of every node. Both are per thread and put back
// as they were when the walk ends, so that a walk started from inside a pass
// leaves the outer one intact.
thread_local Liste* tAnaphores = nullptr;
using VerificationNoeud = bool (*)(SArbre* noeud, const typCadreNoeud* cadre, uint8_t octet);
thread_local VerificationNoeud tVerification = nullptr;

// The antecedent list of the last analysis run on this thread by
// AppliqueReglesAnalyse, kept until the next one: the candidates that point
// to its descriptions are gone by then (the analyser deletes them after each
// analysis), not when the analysis is reported. `remis`: its copies went to
// the cell.
struct AntecedentsEnAttente {
    Liste* liste = nullptr;
    bool remis = false;
    ~AntecedentsEnAttente() { Libere(); }
    void Libere()
    {
        VideAntecedents(liste);
        delete liste;
        liste = nullptr;
        remis = false;
    }
};
thread_local AntecedentsEnAttente tAntecedentsAnalyse;

// A pass run on every node by the node walks, through SArbre::AppliquePassePhrase.
struct AppelPasse {
    void (*fonction)(SArbre* noeud, const typCadreNoeud* cadre, uint8_t octet, const AppelPasse& appel);
    void (*passe)(SArbre* noeud, const typCadreNoeud* cadre, bool passe);
    EnregistrementAntecedents* antecedents;
};

void AppellePasseNoeud(SArbre* noeud, const typCadreNoeud* cadre, uint8_t octet, const AppelPasse& appel)
{
    appel.passe(noeud, cadre, octet != 0);
}

// The pass's flag is cleared from a node whose second mark word has bit 1.
bool SansConfiance(SArbre* n)
{
    return (n->DonneMarquesEtat() & 2) != 0;
}

void ParcourtAntecedents(SArbre* noeud, const typCadreNoeud* cadre, bool passe, const PassesPhrase& p,
                         EnregistrementAntecedents* antecedents);

// The node, then its children (those of the conjunct under focus for a
// coordination), entries with 0x100 left out.
void VisiteAntecedents(SArbre* noeud, const typCadreNoeud* cadre, bool passe, const PassesPhrase& p,
                       EnregistrementAntecedents* antecedents)
{
    passe = passe && !SansConfiance(noeud);
    p.resoutAntecedents(noeud, cadre, passe, antecedents);
    SArbre* porteur = noeud->PorteurDesFils();
    const typFils* f = porteur->DonneEntrees();
    for (int i = 0, n = porteur->DonneNbFils(); i < n; ++i) {
        if (f[i].A(typFils::kSansEtendue)) continue;
        const typCadreNoeud c{cadre, f[i].monFils, f[i].maFonction, f[i].mesDrapeaux};
        ParcourtAntecedents(f[i].monFils, &c, passe, p, antecedents);
    }
}

// The focus of a coordination released however the visit under it ends.
struct FocusAntecedents {
    Coordonnant* coordination;
    ~FocusAntecedents()
    {
        coordination->Reecrit();
        coordination->Relache();
    }
};

// The walk of the antecedent pass. A coordination is visited once for each
// conjunct, with the focus on it, as in the other walks of a coordination;
// its other children follow in entry order, the marked ones left out as in
// those walks, and so are the entries with 0x100.
void ParcourtAntecedents(SArbre* noeud, const typCadreNoeud* cadre, bool passe, const PassesPhrase& p,
                         EnregistrementAntecedents* antecedents)
{
    if (!noeud->EstCoordination()) {
        VisiteAntecedents(noeud, cadre, passe, p, antecedents);
        return;
    }
    auto* k = static_cast<Coordonnant*>(noeud);
    const bool sous = passe && !SansConfiance(k);
    const int nb = k->DonneNbFils();
    int conjoint = -1;
    for (int e = 0; e < nb; ++e) {
        // Read again at each entry: a visit may not change the entries, but
        // the copy keeps the loop on the array it started with.
        const typFils entree = k->DonneEntrees()[e];
        const bool estConjoint = entree.maFonction == Coordonnant::kFonctionConjoint;
        if (estConjoint && ++conjoint >= k->DonneNbCoordonnes()) break;
        if (entree.A(typFils::kSansEtendue)) continue;
        if (estConjoint) {
            k->Focalise(conjoint);
            if (k->DonneIndiceCoordonne() != conjoint) continue;
            const FocusAntecedents focus{k};
            VisiteAntecedents(k, cadre, passe, p, antecedents);
        } else {
            if (entree.A(typFils::kMarque)) continue;
            const typCadreNoeud c{cadre, entree.monFils, entree.maFonction, entree.mesDrapeaux};
            ParcourtAntecedents(entree.monFils, &c, sous, p, antecedents);
        }
    }
}

void AppelleLienFinal(SArbre* noeud, const typCadreNoeud* cadre, uint8_t octet, const AppelPasse&)
{
    noeud->VerifieLienFinal(cadre, octet);
}

// One walk over every node from the root frame (children marked 0x100 are not
// entered; below a node with mark bit 33 the flag handed is 0).
void Parcourt(SArbre* racine, const typCadreNoeud* cadre, bool passe, const AppelPasse& appel)
{
    racine->AppliqueMethodeATousNoeudsAvec(cadre, passe ? 1 : 0, &SArbre::AppliquePassePhrase,
                                           reinterpret_cast<ValeurArbre>(&appel));
}

// The second node walk: the installed pass, which runs the combination
// check of the node's head word in its own order; without one, that check
// alone (not for a head that carries indicators 33 to 36).
void AppellePasseSeconde(SArbre* noeud, const typCadreNoeud* cadre, uint8_t octet, const AppelPasse& appel)
{
    if (appel.passe != nullptr) {
        appel.passe(noeud, cadre, octet != 0);
        return;
    }
    Mot* tete = noeud->DonneNoyau();
    if (tete != nullptr && !tete->AIndicateurs33A36()) VerifieCombinaisonsNoeud(noeud, cadre, false);
}

void ParcourtPasse(SArbre* racine, const typCadreNoeud* cadre, bool passe,
                   void (*fonction)(SArbre*, const typCadreNoeud*, bool))
{
    if (fonction == nullptr) return;
    const AppelPasse appel{AppellePasseNoeud, fonction, nullptr};
    Parcourt(racine, cadre, passe, appel);
}

uint8_t CodeReforme(int rang)
{
    const PassesPhrase& p = DonnePassesPhrase();
    if (p.codeReforme != nullptr) return p.codeReforme(rang);
    const Analyseur* a = DonneAnalyseurCourant();
    const Analex* analex = a != nullptr ? a->DonneAnalex() : nullptr;
    const _Reglages* r = analex != nullptr ? analex->DonneReglages() : nullptr;
    if (r == nullptr) return 0;
    return rang == 0 ? r->rectification.choixRectificationOrthographe : r->rectification.choixAmbiguiteRectification;
}

bool EstFonctionNumerale(uint16_t f)
{
    return f == 14 || f == 152 || f == 186;
}

bool EstNumeral(SArbre* n)
{
    const PassesPhrase& p = DonnePassesPhrase();
    return n != nullptr && p.estNumeral != nullptr && p.estNumeral(n);
}

// The chain parts of a numeral: each child of a chain function, in array
// order. The flag goes to the first child that does not follow its governor;
// a part that still holds it at the end takes the joined variants, every
// other part indicator 256.
void RemetNumeral(SArbre* n, bool drapeau)
{
    SArbre* porteur = n->PorteurDesFils();
    const typFils* f = porteur->DonneEntrees();
    for (int i = 0, nb = porteur->DonneNbFils(); i < nb; ++i) {
        if (!EstFonctionNumerale(f[i].maFonction)) continue;
        if (drapeau && !SArbre::Precede(n, f[i].monFils)) {
            RemetNumeral(f[i].monFils, true);
            drapeau = false;
        } else {
            RemetNumeral(f[i].monFils, false);
        }
    }
    Mot* m = n->DonneNoyau();
    if (drapeau) {
        m->MetsVariante64(true);
        m->MetsVariante4096(true);
        m->MetsVariante64Initiale(true);
        m->MetsVariante4096Initiale(true);
    } else {
        m->MetsIndicateurs(256, true);
    }
}

// The same descent, reading the initial variant bits of the parts that do
// not end up with the flag.
void ExamineNumeral(SArbre* n, bool drapeau, bool* premier, bool* second)
{
    SArbre* porteur = n->PorteurDesFils();
    const typFils* f = porteur->DonneEntrees();
    for (int i = 0, nb = porteur->DonneNbFils(); i < nb; ++i) {
        if (!EstFonctionNumerale(f[i].maFonction)) continue;
        if (drapeau && !SArbre::Precede(n, f[i].monFils)) {
            ExamineNumeral(f[i].monFils, true, premier, second);
            drapeau = false;
        } else {
            ExamineNumeral(f[i].monFils, false, premier, second);
        }
    }
    if (drapeau) return;
    const Mot* m = n->DonneNoyau();
    if (m->AVariante64InitialeSeule()) *premier = true;
    if (m->AVariante4096InitialeSeule()) *second = true;
}

void SignaleNumeral(SArbre* n, bool joint)
{
    const PassesPhrase& p = DonnePassesPhrase();
    if (p.signaleNumeral != nullptr) p.signaleNumeral(n, joint);
}

int Quantite(SArbre* n)
{
    const PassesPhrase& p = DonnePassesPhrase();
    return p.quantite != nullptr ? p.quantite(n) : 1;
}

// The written form of each part: joined (with hyphens) or separate.
void VerifieNumeral(SArbre* n, bool joint, bool* valeurUn, bool premier)
{
    SArbre* porteur = n->PorteurDesFils();
    const typFils* f = porteur->DonneEntrees();
    const int nb = porteur->DonneNbFils();
    bool herite = premier;
    bool aGauche = false;
    bool aDroite = false;
    SArbre* dernierGauche = nullptr;
    for (int i = 0; i < nb && f[i].A(typFils::kGauche); ++i) {
        if (!EstFonctionNumerale(f[i].maFonction)) continue;
        VerifieNumeral(f[i].monFils, joint, valeurUn, herite);
        herite = false;
        aGauche = true;
        dernierGauche = f[i].monFils;
    }
    for (int i = 0; i < nb; ++i) {
        if (!f[i].A(typFils::kDroite) || !EstFonctionNumerale(f[i].maFonction)) continue;
        VerifieNumeral(f[i].monFils, joint, valeurUn, false);
        aDroite = true;
    }
    Mot* m = n->DonneNoyau();
    // The first part is the leftmost one: a part with a left chain child
    // handed the flag down.
    if (premier && !aGauche) {
        *valeurUn = Quantite(n) == 1;
        return;
    }
    if (joint) {
        const bool lue =
            (*valeurUn && m->DonneCategorie() == 76 && !aDroite) || EstNumeral(n) || EstNumeral(dernierGauche);
        const bool reference = lue ? m->AEtatInitialBit4() : true;
        bool bascule = false;
        if (reference && !m->AEtatBit4()) {
            m->MetsEtatBit4Vrai();
            m->ChoisisVariante64();
            bascule = true;
        }
        if (m->AEtatInitialBit4() != m->AEtatBit4() && (bascule || CodeReforme(0) == 1)) SignaleNumeral(n, true);
    } else {
        if (m->AEtatBit4()) return;
        if (m->AEtatInitialBit4()) SignaleNumeral(n, false);
    }
}

// The acceptance test of ValideArbre on every node, every child entered.
bool AccepteTousNoeuds(SArbre* n, const typCadreNoeud* cadre, bool (*accepte)(SArbre*, const typCadreNoeud*))
{
    if (!accepte(n, cadre)) return false;
    SArbre* porteur = n->PorteurDesFils();
    const typFils* f = porteur->DonneEntrees();
    for (int i = 0, nb = porteur->DonneNbFils(); i < nb; ++i) {
        const typCadreNoeud c{cadre, f[i].monFils, f[i].maFonction, f[i].mesDrapeaux};
        if (!AccepteTousNoeuds(f[i].monFils, &c, accepte)) return false;
    }
    return true;
}

bool VerifieSurTousNoeuds(SArbre* racine, VerificationNoeud verification, uint8_t octet)
{
    if (verification == nullptr) return true;
    const typCadreNoeud cadre{nullptr, racine, 0, 0};
    const VerificationNoeud sauve = tVerification;
    tVerification = verification;
    const bool ok = racine->TousNoeudsSatisfontMethodeOctet(&cadre, octet, &SArbre::SatisfaitVerificationPhrase);
    tVerification = sauve;
    return ok;
}

}  // namespace

void InstallePassesPhrase(const PassesPhrase* passes)
{
    NoteInstallation("InstallePassesPhrase", passes != nullptr);
    gPasses.store(passes, std::memory_order_release);
}

const PassesPhrase& DonnePassesPhrase()
{
    const PassesPhrase* p = gPasses.load(std::memory_order_acquire);
    return p != nullptr ? *p : kPassesNeutres;
}

Liste* DonneAnaphoresPasseCourante()
{
    return tAnaphores;
}

void VideAntecedents(Liste* liste)
{
    if (liste == nullptr) return;
    for (Cellule* c = liste->Debut; c; c = c->suivant) delete static_cast<Antecedent*>(c->donnee);
    liste->Vide();
}

bool SArbre::Precede(SArbre* a, SArbre* b)
{
    return b->DonneDebutNoyau() >= a->DonneFinNoyau();
}

void SArbre::AppliquePassePhrase(const typCadreNoeud* cadre, uint8_t octet, ValeurArbre appel)
{
    const AppelPasse& a = *reinterpret_cast<const AppelPasse*>(appel);
    a.fonction(this, cadre, octet, a);
}

bool SArbre::SatisfaitVerificationPhrase(const typCadreNoeud* cadre, uint8_t octet)
{
    return tVerification == nullptr || tVerification(this, cadre, octet);
}

SArbre* SArbre::ChercheFilsGaucheEnProfondeur(PredicatCode predicat)
{
    SArbre* n = this;
    for (;;) {
        SArbre* porteur = n->PorteurDesFils();
        if (porteur->DonneNbFils() == 0) return nullptr;
        const typFils& e = porteur->DonneEntrees()[0];
        if (!e.A(typFils::kGauche) || e.monFils == nullptr) return nullptr;
        if (predicat(e.monFils, e.maFonction)) return e.monFils;
        n = e.monFils;
    }
}

void SArbre::VerifiePremierMot(uint8_t octet)
{
    const auto f = DonnePassesPhrase().verifiePremierMot;
    if (f == nullptr) return;
    SArbre* premier = DonnePremierNoeud();
    if (premier != nullptr && premier->DonneNoyau() != nullptr) f(premier->DonneNoyau(), this, octet);
}

char* SArbre::DonneFormeNoyauPourMessage(const char* separateur, char* tampon, int32_t capacite)
{
    return monNoyau != nullptr ? monNoyau->DonneFormeAffichage(separateur, tampon, capacite) : nullptr;
}

char* SArbre::DonneFormeFlechieNoyau(uint16_t options, char* tampon)
{
    return monNoyau != nullptr ? monNoyau->DonneFormeFlechie(options, tampon) : nullptr;
}

void MarqueFonctionsPresentes(SArbre* noeud, uint8_t* presentes)
{
    SArbre* porteur = noeud->PorteurDesFils();
    const typFils* f = porteur->DonneEntrees();
    for (int i = 0, nb = porteur->DonneNbFils(); i < nb; ++i) {
        // Function codes come from rule data: one past the array is ignored.
        if (f[i].maFonction < kNbFonctionsPresentes) presentes[f[i].maFonction] = 1;
        MarqueFonctionsPresentes(f[i].monFils, presentes);
    }
}

void VerifieCombinaisonsReconnues(SArbre* noeud, const typCadreNoeud* cadre)
{
    const PassesPhrase& p = DonnePassesPhrase();
    SArbre* porteur = noeud->PorteurDesFils();
    const typFils* f = porteur->DonneEntrees();
    for (int i = 0, nb = porteur->DonneNbFils(); i < nb; ++i) {
        SArbre* fils = f[i].monFils;
        if (f[i].A(typFils::kCombinaison)) {
            const uint16_t code = p.codeRelation != nullptr ? p.codeRelation(fils, SArbre::Precede(noeud, fils)) : 0;
            if (f[i].A(typFils::kCombinaisonSecondaire)) {
                if (p.expliqueCombinaison != nullptr) p.expliqueCombinaison(noeud, fils);
            } else if (p.verifieCombinaisonMots != nullptr) {
                p.verifieCombinaisonMots(noeud->DonneNoyau(), noeud, fils, fils->DonneNoyau(), code);
            }
        }
        if (f[i].A(typFils::kSansEtendue)) continue;
        const typCadreNoeud c{cadre, fils, f[i].maFonction, f[i].mesDrapeaux};
        VerifieCombinaisonsReconnues(fils, &c);
    }
}

void SArbre::VerifieNumeraux(const typCadreNoeud* cadre, uint8_t reglage)
{
    const uint16_t c = monNoyau->DonneCategorie();
    if (c == 69 || c == 73 || c == 76) {
        RemetNumeral(this, true);
        const uint8_t reforme = CodeReforme(0);
        bool un = false;
        if (reforme == 1) {
            VerifieNumeral(this, true, &un, true);
        } else if (reforme == 2) {
            bool premier = false;
            bool second = false;
            ExamineNumeral(this, true, &premier, &second);
            if (premier) VerifieNumeral(this, !(CodeReforme(1) != 1 && second), &un, true);
        }
    }
    SArbre* porteur = PorteurDesFils();
    const typFils* f = porteur->DonneEntrees();
    for (int i = 0, nb = porteur->DonneNbFils(); i < nb; ++i) {
        if (EstFonctionNumerale(f[i].maFonction)) continue;
        const typCadreNoeud fc{cadre, f[i].monFils, f[i].maFonction, f[i].mesDrapeaux};
        f[i].monFils->VerifieNumeraux(&fc, reglage);
    }
}

void SArbre::ParcourtMotsDeDroiteAGauche(const typCadreNoeud* cadre, ValeurArbre donnee)
{
    CurseursMots* curseurs = reinterpret_cast<CurseursMots*>(donnee);
    int n;
    const typFils* f = Entrees(&n);
    int gauches = 0;
    while (gauches < n && f[gauches].A(typFils::kGauche)) ++gauches;
    // Right children are stored from the innermost outward: the last one is
    // the sentence's rightmost.
    for (int i = n - 1; i >= gauches; --i) {
        if (f[i].A(typFils::kSansEtendue)) continue;
        const typCadreNoeud c{cadre, f[i].monFils, f[i].maFonction, f[i].mesDrapeaux};
        f[i].monFils->ParcourtMotsDeDroiteAGauche(&c, donnee);
    }
    TraiteMotEnFin(cadre, monNoyau, curseurs);
    // Left children are stored from the outermost inward.
    for (int i = gauches - 1; i >= 0; --i) {
        if (f[i].A(typFils::kSansEtendue)) continue;
        const typCadreNoeud c{cadre, f[i].monFils, f[i].maFonction, f[i].mesDrapeaux};
        f[i].monFils->ParcourtMotsDeDroiteAGauche(&c, donnee);
    }
}

void TraiteMotEnFin(const typCadreNoeud* cadre, Mot* mot, CurseursMots* curseurs)
{
    const PassesPhrase& p = DonnePassesPhrase();
    Mot* const precedent = curseurs->precedent;
    Mot* const dernier = curseurs->dernier;
    // 1.
    if (p.verifieMotFinal != nullptr) p.verifieMotFinal(mot, dernier, curseurs->avantDernier);
    // 2.
    bool lie10000 = false;
    bool lie20000 = false;
    bool attache = false;
    bool codesDifferents = false;
    if (precedent != nullptr) {
        // A word marked for removal folds into the word before it, as one
        // marked 0x10000: the correction of that word covers it.
        lie10000 = precedent->AIndicateurs(0x10000) || precedent->EstASupprimer();
        lie20000 = precedent->AIndicateurs(0x20000);
        attache = mot->AIndicateurs(0x10000) || mot->AIndicateurs(0x20000) || mot->EstASupprimer() ||
                  (cadre->monNoeud->DonneMarques() & SArbre::kMarqueSansRappelSansEtendue) != 0;
        codesDifferents = precedent->DonneCodeFormeA() != mot->DonneCodeFormeA() ||
                          precedent->DonneCodeFormeB() != mot->DonneCodeFormeB();
        // 3.
        if ((lie10000 || lie20000) && codesDifferents) {
            mot->MetsCodesForme(precedent->DonneCodeFormeA(), precedent->DonneCodeFormeB());
            if (lie10000) mot->MetsFin(precedent->DonneFin());
        }
        // A removed word's text is this word's to replace, whatever the
        // codes of their forms: a word written twice has both the same, and
        // a correction over the first alone would be its own text again,
        // which drops the repetition's detection with it.
        if (precedent->EstASupprimer() && precedent->DonneFin() > mot->DonneFin()) mot->MetsFin(precedent->DonneFin());
    }
    // 4.
    if (!attache && p.verifieNoeudFinal != nullptr)
        p.verifieNoeudFinal(cadre, mot, dernier, curseurs->avantDernier, curseurs->octet);
    // 5.
    mot->RegenereForme(dernier, curseurs->octet);
    if (dernier != nullptr) mot->PropageMarqueDetection(dernier);
    mot->HarmoniseApostrophes();
    mot->TransfereDetections(precedent, dernier);
    if (lie10000) {
        mot->MetsModifie(true);
    } else if (lie20000 && codesDifferents && !attache && dernier != nullptr) {
        mot->FusionneDetections(dernier);
    }
    // 6. The following word takes over this one's start and capital; its
    // written form is re-cased for the capital it may have gained.
    if (mot->AIndicateurs(0x20000) && dernier != nullptr) {
        dernier->MetsDebut(mot->DonneDebut());
        dernier->MetsMajusculeInitiale(mot->AMajusculeInitiale());
        dernier->ReappliqueCasse();
        dernier->MetsModifie(true);
    }
    // 7.
    curseurs->precedent = mot;
    if (!attache) {
        curseurs->avantDernier = dernier;
        curseurs->dernier = mot;
    }
    // 8. A linked word goes through the same step on a leaf of its own.
    if (Mot* lie = mot->DonneMotLie()) {
        SArbre feuille(lie, nullptr);
        const typCadreNoeud c{cadre, &feuille, 0, 0};
        TraiteMotEnFin(&c, lie, curseurs);
        mot->AjouteDetectionsDe(lie);
    }
}

namespace {

// The sentence's antecedent list handed to the anaphora pass: it is the
// pass's list and the current analyser's list of the sentence's antecedents
// for the guard's scope; both are put back as they were when it goes.
class ListeDeLaPasse {
public:
    explicit ListeDeLaPasse(Liste* liste)
        : monAnalyseur(DonneAnalyseurCourant()),
          maListePasse(tAnaphores),
          maListeAnalyseur(monAnalyseur != nullptr ? monAnalyseur->DonneAntecedentsPhrase() : nullptr)
    {
        tAnaphores = liste;
        if (monAnalyseur != nullptr) monAnalyseur->MetsAntecedentsPhrase(liste);
    }
    ~ListeDeLaPasse()
    {
        if (monAnalyseur != nullptr) monAnalyseur->MetsAntecedentsPhrase(maListeAnalyseur);
        tAnaphores = maListePasse;
    }
    ListeDeLaPasse(const ListeDeLaPasse&) = delete;
    ListeDeLaPasse& operator=(const ListeDeLaPasse&) = delete;

private:
    Analyseur* monAnalyseur;
    Liste* maListePasse;
    Liste* maListeAnalyseur;
};

}  // namespace

void AppliqueReglesPhrase(SArbre* racine, bool complet, std::unique_ptr<Liste>* anaphores,
                          EnregistrementAntecedents* antecedents)
{
    const PassesPhrase& p = DonnePassesPhrase();
    EnregistrementAntecedents local;
    if (antecedents == nullptr) antecedents = &local;
    // 1. A light tree runs every pass with the flag clear.
    const bool passe = complet && racine->DonnePoids() > 28;
    const typCadreNoeud cadre{nullptr, racine, 0, 0};
    // 2, 3.
    ParcourtPasse(racine, &cadre, passe, p.noeudPremierePasse);
    Parcourt(racine, &cadre, passe, AppelPasse{AppellePasseSeconde, p.noeudSecondePasse, nullptr});
    // 4.
    uint8_t presentes[kNbFonctionsPresentes] = {};
    MarqueFonctionsPresentes(racine, presentes);
    if (p.reglesDeFonctions1 != nullptr) p.reglesDeFonctions1(racine, presentes, passe);
    // 5. The list is the caller's from here on, whatever happens next.
    anaphores->reset(new Liste());
    racine->RecenseAnaphores(&cadre, anaphores->get(), antecedents->cellule);
    // 6. While the pass runs the list is the analyser's list of the
    // sentence's antecedents too; both are put back as they were after it.
    // Put back on every path: a pass that throws leaves neither pointing to
    // the list, which the caller deletes then.
    {
        const ListeDeLaPasse liste(anaphores->get());
        antecedents->change = false;
        if (p.resoutAntecedents != nullptr) ParcourtAntecedents(racine, &cadre, passe, p, antecedents);
        if (antecedents->change && p.reglesDeFonctions1 != nullptr) p.reglesDeFonctions1(racine, presentes, passe);
    }
    // 7 to 9.
    if (p.reglesDeFonctions2 != nullptr) p.reglesDeFonctions2(racine, presentes, passe);
    VerifieCombinaisonsReconnues(racine, &cadre);
    if (p.phraseEntiere != nullptr) p.phraseEntiere(racine);
    // 10. The node's own final link check (a coordination answers with its
    // override).
    const AppelPasse lienFinal{AppelleLienFinal, nullptr, nullptr};
    Parcourt(racine, &cadre, passe, lienFinal);
    // 11, 12.
    racine->VerifieNumeraux(&cadre, passe ? 1 : 0);
    ParcourtPasse(racine, &cadre, passe, p.noeudDernierePasse);
    // 13.
    CurseursMots curseurs;
    curseurs.octet = passe ? 1 : 0;
    racine->ParcourtMotsDeDroiteAGauche(&cadre, reinterpret_cast<ValeurArbre>(&curseurs));
}

bool ValideArbre(SArbre* noeud)
{
    const PassesPhrase& p = DonnePassesPhrase();
    if (p.preconditionArbre != nullptr && !p.preconditionArbre(noeud)) return false;
    if (p.accepteNoeud == nullptr) return true;
    const typCadreNoeud cadre{nullptr, noeud, 0, 0};
    return AccepteTousNoeuds(noeud, &cadre, p.accepteNoeud);
}

bool ValidePhrase(SArbre* racine, bool complet)
{
    const PassesPhrase& p = DonnePassesPhrase();
    if (p.preconditionPhrase != nullptr && !p.preconditionPhrase(racine)) return false;
    const auto* v = p.verificationsPhrase;
    const uint8_t octet = complet ? 1 : 0;
    if (complet && (!VerifieSurTousNoeuds(racine, v[0], 1) || !VerifieSurTousNoeuds(racine, v[1], 1))) return false;
    if (!VerifieSurTousNoeuds(racine, v[2], octet) || !VerifieSurTousNoeuds(racine, v[3], octet)) return false;
    if (!complet) return true;
    return VerifieSurTousNoeuds(racine, v[4], octet) && VerifieSurTousNoeuds(racine, v[5], octet);
}

bool ValidePhraseAnalyse(SArbre* racine, bool complet)
{
    const ServicesAnalyseur& s = DonneServicesAnalyseur();
    return s.validePhrase != nullptr ? s.validePhrase(racine, complet) : ValidePhrase(racine, complet);
}

void AppliqueReglesAnalyse(SArbre* racine, bool complet, Liste* detections)
{
    // The previous analysis's descriptions go, handed out or not.
    tAntecedentsAnalyse.Libere();
    const ServicesAnalyseur& s = DonneServicesAnalyseur();
    if (s.appliqueReglesPhrase != nullptr) {
        s.appliqueReglesPhrase(racine, complet, detections);
        return;
    }
    Analyseur* a = DonneAnalyseurCourant();
    EnregistrementAntecedents antecedents;
    antecedents.cellule = a != nullptr ? a->DonneCellule() : nullptr;
    std::unique_ptr<Liste> anaphores;
    try {
        AppliqueReglesPhrase(racine, complet, &anaphores, &antecedents);
    } catch (...) {
        VideAntecedents(anaphores.get());
        throw;
    }
    tAntecedentsAnalyse.liste = anaphores.release();
}

void RemetAntecedentsAnalyse(CellulePhrase* cellule)
{
    Liste* liste = tAntecedentsAnalyse.liste;
    if (liste == nullptr || tAntecedentsAnalyse.remis) return;
    tAntecedentsAnalyse.remis = true;
    // The originals stay with the analysis, whose candidates may still point
    // to them; the cell owns its copies.
    if (cellule == nullptr) return;
    for (Cellule* c = liste->Debut; c; c = c->suivant) {
        const auto* a = static_cast<const Antecedent*>(c->donnee);
        if (a != nullptr) cellule->AjouteAntecedent(a->Copie().release());
    }
}

int DonneNbAntecedentsAnalyse()
{
    const Liste* liste = tAntecedentsAnalyse.remis ? nullptr : tAntecedentsAnalyse.liste;
    int n = 0;
    if (liste != nullptr)
        for (const Cellule* c = liste->Debut; c; c = c->suivant) ++n;
    return n;
}
