#include "engine/rules/ServicesRegles.h"

#include "base/bytes/LitteralMacRoman.h"
#include "engine/rules/AccordParticipeCOD.h"
#include "engine/rules/ReglementSujetVerbe.h"

#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/diagnostics/donnees/MessagesModes.h"
#include "engine/predicates/TestsReglesGrammaire.h"
#include "engine/rules/donnees/TextesRedondances.h"

#include "engine/diagnostics/GenreNombreNoeud.h"
#include "engine/diagnostics/PronomsRepresentants.h"
#include "engine/diagnostics/VerificationsSecondParcours.h"
#include "engine/diagnostics/donnees/GenreNombrePremierParcours.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/PredicatsPartagesRegles.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/predicates/accord/ReglesAccord.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/rules/AccordNombreDeterminant.h"
#include "engine/rules/AccordsAVerifier.h"
#include "engine/rules/AccordsEtMessagesPartages.h"
#include "engine/rules/ExclusionsRemarquesUsage.h"
#include "engine/rules/NombreDesComplements.h"
#include "engine/rules/ReglesPhrase.h"
#include "engine/rules/VirgulesRequises.h"
#include "engine/rules/conditions/EnoncesComplets.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"
#include "settings/TableInfoDetections.h"
#include "settings/_Reglages.h"

namespace {

// The head word's indicator of a missing «ne» already dealt with.
constexpr uint64_t kIndicateurNeVu = 0x20000000;

bool EstRetenu(Mot* mot, void* /*argument*/)
{
    return mot != nullptr && mot->EstRetenu();
}

using outils_noeud::ATrait;
using outils_noeud::AvecNoyau;
using outils_noeud::DeCategorie;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::Fils;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;
using outils_noeud::Noyau;

class ServicesRegles final : public ServicesReglesPhrase {
public:
    // The node's own gender and number, then what the first walk's
    // settlement computes for it as a root; the tree is not changed.
    void DonneGenreNombreNoeud(SArbre* noeud, uint8_t& genre, uint8_t& nombre) override;
    // True when the determiner (trait 1066 or 1068) is singular; with a
    // plural one, true and the flag set when the other node is a
    // coordination of kind 4.
    bool DeterminantCardinalPluriel(SArbre* determinant, SArbre* noeud197, bool& drapeau) override;
    // The complement that a noun commands in the plural, and the number of
    // the complement that the relation code selects (NombreDesComplements.h).
    void VerifieComplementPluriel2275(SArbre* nom, SArbre* complement) override
    {
        nombre_complements::VerifieComplementCommandePluriel(nom, complement);
    }
    void VerifieNombreComplementSelonValeur(SArbre* gouverneur, SArbre* noeud, uint16_t valeur,
                                            int32_t categorie) override
    {
        nombre_complements::VerifieComplementSelonCode(gouverneur, noeud, valeur, categorie);
    }
    // AccordeAuPlurielSiVariable (AccordsEtMessagesPartages.h).
    void RendsPlurielSiVariable(SArbre* noeud, bool& change) override { AccordeAuPlurielSiVariable(noeud, change); }
    // AccordeAuMasculinSingulierSiVariable.
    void RendsSingulierMasculin(SArbre* noeud, bool& genreChange, bool& nombreChange) override
    {
        AccordeAuMasculinSingulierSiVariable(noeud, genreChange, nombreChange);
    }
    // «tout» made singular and masculine, explained as invariable in the
    // sense of «entièrement» (function 255) or «tout cela».
    void VerifieInvariableSelonSens(SArbre* noeud, uint16_t fonction) override;
    // The contexts where the plural of a noun singular in one use is
    // correct: by the link's function (85, 35, 39) and the node's category
    // and children.
    bool ContextePermetPluriel(const typLien* lien) override;
    // VerifieGenresCompatibles (AccordsEtMessagesPartages.h).
    void AccordeGenreDesNoeuds(SArbre* a, SArbre* b, bool propres, bool& change) override
    {
        VerifieGenresCompatibles(a, b, propres, change);
    }
    // The commas at the left and/or right edge of the node (its leftmost and
    // rightmost descendants), each reported when it is a comma
    // (SignaleSiVirgule); with both edges the left comma gets a copy of the
    // message and extra 0, the right one the message and the extra given.
    void SignaleSurVirgulesExtremes(SArbre* noeud, bool gauche, bool droite, uint16_t type, uint8_t gravite,
                                    uint16_t numero, typContexte* contexte, int32_t categorie, uint8_t extra) override;
    // Nothing unless the detection number is of kind 2 (a required comma);
    // then the before side in list 2 of the leftmost descendant's head
    // word, the after side in list 1 of the rightmost one (type 63, flags
    // 1, extra 0), each with its own message (ComposeMessageVirguleRequise),
    // the before side first.
    void SignaleVirgulesRequises(SArbre* noeud, bool avant, bool apres, uint16_t numero, int32_t categorie,
                                 uint8_t raison, uint8_t gravite) override;
    // Nothing when the clause's mood mask is exactly 4 (the conditional);
    // to correct, the conditional present imposed and its error raised (46,
    // type 51); else only the question (46, type 12, gravity 0).
    void VerifieVerbeAuConditionnel(SArbre* proposition, bool corrige) override;
    // The pleonasm raised on the other node at the certainty given (2
    // assertive, else hedged): the expression (without `sens`), the meaning
    // of the node implied by the other (`sens` and `inverse`), or the
    // other's implied by the node.
    void SignalePleonasme(SArbre* noeud, SArbre* autre, int certitude, bool sens, bool inverse) override;

    // --- Pronouns that stand for another node, questions and the
    // combination exemptions.

    // A reflexive pronoun (word category 108) against what it stands for,
    // else a relative pronoun (indicator byte 16) against its antecedent.
    void VerifiePronomsRepresentants(const typLien* lien, bool drapeauParcours, bool dernier) override;
    // No left child of function 247 written «Q.» or «q.», no child of
    // function 141.
    bool SansMarqueQuestion(SArbre* noeud) override;
    // Known lexeme 685 with a plural determiner of trait 1066, or plural
    // with a left child of function 138 of known lexeme 755.
    bool EstLexie685AvecPluriel(SArbre* noeud) override;
    // A noun of trait 1108 with a right child of function 36.
    bool EstNomTrait1108AvecComplement36(SArbre* noeud) override;
    // An adjective with a right child of function 82 or 84.
    bool EstAdjectifAvecComplement82Ou84(SArbre* noeud) override;
    // The node has a child of function 189, or its parent has one and the
    // node's head word is not known lexeme 1091.
    bool EstLieAFonction189(SArbre* noeud, SArbre* parent) override;
    // The number of a determiner and its noun (AccordNombreDeterminant.h):
    // `laisse` when the determiner's number was settled, `nomRegle` when the
    // noun's was; the byte is not written.
    void AccordeNombreDeterminantNom(SArbre* nom, SArbre* determinant, bool& laisse, uint8_t& octet,
                                     bool& nomRegle) override;

    // --- The final walk and the agreement of its dependants.

    // The checks of the final walk on the node (ReglesPhrase.h).
    void VerifieNoeudParcoursFinal(SArbre* noeud, const typLien* lien, bool drapeauPasse) override;
    // VerifieAccordEnNombre (AccordsEtMessagesPartages.h).
    void AccordeNombreDesNoeuds(SArbre* a, SArbre* b, bool propres, bool& change) override
    {
        VerifieAccordEnNombre(a, b, propres, change);
    }
    // AccordeGenreAvecReciproque.
    void AccordeGenreDuFils173(SArbre* noeud, SArbre* gouverneur) override
    {
        AccordeGenreAvecReciproque(noeud, gouverneur);
    }
    // The complete statement of the rule conditions (EnoncesComplets.h).
    bool EstEnonceComplet(SArbre* noeud) override { return enonces_regles::EstEnonceComplet(noeud); }
    // The node is a line of an address (TestsReglesGrammaire.h); the child
    // of function 197 that the caller found is not asked.
    bool EstLigneDAdresse(SArbre* noeud, SArbre* /*fils197*/) override { return EstNoeudLigneDAdresse(noeud); }

    // --- The missing «ne» of the second walk.

    // Nothing for a head word that carries indicator 0x20000000; else the
    // weight of the link's root lowered to 60 % when the node has a child of
    // function 245 or an adverb (function 24) of lexeme 278, or the missing
    // «ne» signalled when a liaison may hide it or the settings do not
    // tolerate it; then the indicator set.
    void VerifieNeManquantOuPondere(const typLien* lien, SArbre* noeud, SArbre* fils245, SArbre* fils24,
                                    bool drapeau) override;
    // The subject (function 270) is of node category 131 or is «on» or
    // «l’on» (NoyauEstLexie252Ou212, the word test MotEstLexie252Ou212 on the
    // head word), and the word after it admits elision:
    // a liaison may hide the «ne» («on_a pas» for «on n’a pas»).
    bool LiaisonSujetPossible(SArbre* noeud) override;
    // The link lies in an address: its governor, or the governor's
    // governor, has a door number (a child of function 189) or a head word
    // of traits 1183 and 1181.
    bool LienConcerneNumeroDAdresse(const typLien* lien) override;
    // The contexts that exempt a word from a usage remark, by the word and
    // by the link (ExclusionsRemarquesUsage.h); the byte is not read.
    bool EstLienExclu(const typLien* lien, uint16_t codeRemarque) override
    {
        return exclusions_remarques::SelonNoyau(lien, codeRemarque);
    }
    bool EstLienExcluSelonVoisins(const typLien* lien, uint16_t codeRemarque, uint8_t /*octet*/) override
    {
        return exclusions_remarques::SelonVoisins(lien, codeRemarque);
    }
    bool NoyauATrait1172Ou1173Ou1174(SArbre* noeud) override;

    // --- The shared tests of the rules (AccordsAVerifier.h,
    // TestsLexiesEtLiens.h, PredicatsPartagesRegles.h).

    // `nom` names a place or a thing of semantic trait 1511 (a noun of node
    // category 391, 405 or 407 with a determiner of trait 1066, or lexeme
    // 661 without one), and the epithet of `noeud` (its right child of
    // function 137), when it has one, stands right before it: marked, or of
    // semantic trait 1641 without children.
    bool EstNomSemantique1511AvecEpithete(SArbre* noeud, SArbre* nom) override;
    bool VirguleManquanteApres(SArbre* noeud) override { return EstSansVirguleFinale(noeud); }
    bool LienDeJoursAvecDeterminantSingulier(const typLien* lien) override
    {
        return EstLien128DeterminantSingulierTrait1066(lien);
    }
};

}  // namespace

void ServicesRegles::DonneGenreNombreNoeud(SArbre* noeud, uint8_t& genre, uint8_t& nombre)
{
    if (!AvecNoyau(noeud)) return;
    genre = static_cast<uint8_t>(noeud->DonneGenre());
    nombre = static_cast<uint8_t>(noeud->DonneNombre());
    const typCadreNoeud lien{nullptr, noeud, 0, 0};
    EtablisGenreNombreNoeud(&lien, false, &genre, &nombre);
}

bool ServicesRegles::DeterminantCardinalPluriel(SArbre* determinant, SArbre* noeud197, bool& drapeau)
{
    if (!AvecNoyau(determinant) || (!ATrait(determinant, 1066) && !ATrait(determinant, 1068))) return false;
    if (determinant->DonneNombre() == 1) return true;
    if (noeud197 == nullptr || !noeud197->EstCoordinationDeSorte4()) return false;
    drapeau = true;
    return true;
}

void ServicesRegles::VerifieInvariableSelonSens(SArbre* noeud, uint16_t fonction)
{
    if (!AvecNoyau(noeud)) return;
    bool genreChange = false;
    bool nombreChange = false;
    AccordeAuMasculinSingulierSiVariable(noeud, genreChange, nombreChange);
    if (!genreChange && !nombreChange) return;
    typContexte contexte;
    if (fonction == fonction::repriseObjetDirect) {
        ComposeInvariableEntierement(contexte, noeud->DonneNoeudDesFils());
        SignaleAvecValeurs(noeud, kInvariableEntierement, contexte);
    } else {
        ComposeInvariableToutCela(contexte, noeud->DonneNoeudDesFils());
        SignaleAvecValeurs(noeud, kInvariableToutCela, contexte);
    }
}

bool ServicesRegles::ContextePermetPluriel(const typLien* lien)
{
    SArbre* n = lien != nullptr ? lien->monNoeud : nullptr;
    if (!AvecNoyau(n)) return false;
    const uint16_t k = n->DonneCategorie();
    switch (lien->maFonction) {
        case 85:
            return k == 405 || EstCategorieDeClasse(k, 636) ||
                   (EstCategorieDeClasse(k, 637) && EstLexie(FilsGauche(n, 223), lexie::pour));
        case 35:
            return FilsDroit(n, 137) != nullptr || FilsDroit(n, 85) != nullptr || FilsGauche(n, 138) != nullptr ||
                   FilsGauche(n, 248) != nullptr;
        case 39:
            return FilsDroit(n, 137) != nullptr || FilsDroit(n, 85) != nullptr || FilsDroit(n, 87) != nullptr ||
                   FilsDroit(n, 86) != nullptr;
        default: return false;
    }
}

namespace {

bool EstNoeudDAdresse(SArbre* n)
{
    return AvecNoyau(n) && (Fils(n, 189) != nullptr || (ATrait(n, 1183) && ATrait(n, 1181)));
}

}  // namespace

void ServicesRegles::VerifiePronomsRepresentants(const typLien* lien, bool drapeauParcours, bool dernier)
{
    SArbre* n = lien != nullptr ? lien->monNoeud : nullptr;
    if (!AvecNoyau(n)) return;
    const Mot* h = n->DonneNoyau();
    if (h->DonneCategorie() == 108)
        VerifiePronomReflechi(lien);
    else if (h->AIndicateursOctet(16))
        VerifieAccordPronomRelatif(lien, drapeauParcours, dernier);
}

bool ServicesRegles::SansMarqueQuestion(SArbre* noeud)
{
    if (!AvecNoyau(noeud)) return false;
    const Mot* q = Noyau(FilsGauche(noeud, 247));
    if (q != nullptr && (q->EstForme("Q.") || q->EstForme("q."))) return false;
    return Fils(noeud, fonction::question) == nullptr;
}

bool ServicesRegles::EstLexie685AvecPluriel(SArbre* noeud)
{
    if (!EstLexie(noeud, lexie::fete)) return false;
    return NoyauATrait1066EtNombre(FilsGauche(noeud, fonction::determinant), 2) ||
           (EstLexie(FilsGauche(noeud, 138), lexie::joyeux) && noeud->DonneNombre() == 2);
}

bool ServicesRegles::EstNomTrait1108AvecComplement36(SArbre* noeud)
{
    return EstCategorie(noeud, 45) && ATrait(noeud, 1108) && FilsDroit(noeud, 36) != nullptr;
}

bool ServicesRegles::EstAdjectifAvecComplement82Ou84(SArbre* noeud)
{
    return EstCategorie(noeud, 51) && (FilsDroit(noeud, 82) != nullptr || FilsDroit(noeud, 84) != nullptr);
}

bool ServicesRegles::EstLieAFonction189(SArbre* noeud, SArbre* parent)
{
    if (!AvecNoyau(noeud)) return false;
    if (Fils(noeud, 189) != nullptr) return true;
    return parent != nullptr && Fils(parent, 189) != nullptr && !EstLexie(noeud, 1091);
}

void ServicesRegles::AccordeNombreDeterminantNom(SArbre* nom, SArbre* determinant, bool& laisse, uint8_t& /*octet*/,
                                                 bool& nomRegle)
{
    nombre_determinant::AccordeAvecLeNom(nom, determinant, laisse, nomRegle);
}

void ServicesRegles::VerifieNoeudParcoursFinal(SArbre* noeud, const typLien* lien, bool drapeauPasse)
{
    AppliqueParcoursFinal(noeud, lien, drapeauPasse);
}

bool ServicesRegles::LienConcerneNumeroDAdresse(const typLien* lien)
{
    const typLien* parent = lien != nullptr ? lien->monLienParent : nullptr;
    if (parent == nullptr || parent->monNoeud == nullptr) return false;
    if (EstNoeudDAdresse(parent->monNoeud)) return true;
    return parent->monLienParent != nullptr && EstNoeudDAdresse(parent->monLienParent->monNoeud);
}

bool ServicesRegles::NoyauATrait1172Ou1173Ou1174(SArbre* noeud)
{
    return ATrait(noeud, 1172) || ATrait(noeud, 1173) || ATrait(noeud, 1174);
}

void ServicesRegles::SignaleSurVirgulesExtremes(SArbre* noeud, bool gauche, bool droite, uint16_t type, uint8_t gravite,
                                                uint16_t numero, typContexte* contexte, int32_t categorie,
                                                uint8_t extra)
{
    if (noeud == nullptr || (!gauche && !droite)) return;
    if (gauche) {
        SArbre* bord = noeud->DonnePremierNoeud();
        if (!droite) {
            SignaleSiVirgule(bord, type, gravite, numero, contexte, categorie, extra);
            return;
        }
        // The message goes to both edges: the left one gets a copy.
        typContexte copie;
        CopieContexte(copie, contexte);
        SignaleSiVirgule(bord, type, gravite, numero, &copie, categorie, 0);
    }
    SignaleSiVirgule(noeud->DonneDernierNoeud(), type, gravite, numero, contexte, categorie, extra);
}

void ServicesRegles::SignaleVirgulesRequises(SArbre* noeud, bool avant, bool apres, uint16_t numero, int32_t categorie,
                                             uint8_t raison, uint8_t gravite)
{
    if (noeud == nullptr || DonneSorteDetection(numero) != 2) return;
    for (const bool cote : {true, false}) {
        if (cote ? !avant : !apres) continue;
        SArbre* bord = cote ? noeud->DonnePremierNoeud() : noeud->DonneDernierNoeud();
        if (bord == nullptr) continue;
        typContexte contexte;
        ComposeMessageVirguleRequise(noeud, raison, cote, contexte);
        if (cote)
            bord->SignaleDetectionListe2(63, gravite, numero, &contexte, categorie, 1, 0);
        else
            bord->SignaleDetection(63, gravite, numero, &contexte, categorie, 1, 0);
    }
}

void ServicesRegles::VerifieVerbeAuConditionnel(SArbre* proposition, bool corrige)
{
    if (!AvecNoyau(proposition) || proposition->DonneModes() == 4) return;
    typContexte contexte;
    if (corrige) {
        proposition->ImposeMode(4);
        proposition->ImposeTemps(1);
        ComposeConditionnelRequis(contexte);
        SignaleAvecValeurs(proposition, kConditionnelRequis, contexte);
    } else {
        ComposeConditionnelEnQuestion(contexte);
        SignaleAvecValeurs(proposition, kConditionnelEnQuestion, contexte);
    }
}

void ServicesRegles::SignalePleonasme(SArbre* a, SArbre* b, int certitude, bool sens, bool inverse)
{
    if (!AvecNoyau(a) || !AvecNoyau(b)) return;
    const bool affirme = certitude == 2;
    const char* reformulez = affirme ? "Reformulez" : "Au besoin, reformulez";
    const char* est = affirme ? "est" : "semble être"_mr;
    const char* rend = affirme ? "rend" : "peut rendre";
    const void* da = a->DonneNoeudDesFils();
    const void* db = b->DonneNoeudDesFils();
    typContexte contexte;
    ValeursDetection v = kPleonasmeExpression;
    if (!sens) {
        ComposePleonasmeExpression(contexte, da, affirme ? "constitue" : "semble constituer", reformulez,
                                   affirme ? "comporte" : "pourrait comporter");
    } else if (inverse) {
        ComposePleonasmeSensDeA(contexte, da, est, db, rend, reformulez);
        v = kPleonasmeSensDeA;
    } else {
        ComposePleonasmeSensDeB(contexte, db, est, da, rend, affirme ? "Supprimez" : "Au besoin, supprimez", db, da);
        v = kPleonasmeSensDeB;
    }
    v.gravite = static_cast<uint8_t>(certitude);
    SignaleAvecValeurs(b, v, contexte);
}

bool ServicesRegles::EstNomSemantique1511AvecEpithete(SArbre* noeud, SArbre* nom)
{
    if (!AvecNoyau(noeud) || !EstCategorie(nom, 45) || !DeCategorie(nom, {391, 405, 407}) ||
        !nom->DonneNoyau()->ATraitSemantiqueQualifie(1511, 0))
        return false;
    if (SArbre* det = FilsGauche(nom, fonction::determinant); det != nullptr) {
        if (!ATrait(det, 1066) || EstLexie(nom, lexie::ministre) || EstLexie(nom, lexie::ministere)) return false;
    } else if (!EstLexie(nom, 661)) {
        return false;
    }
    bool marque = false, sansEtendue = false, cooc = false, parCooc = false;
    SArbre* p = noeud->DonneFilsDroitDeFonctionEtMarques(137, &marque, &sansEtendue, &cooc, &parCooc);
    if (!AvecNoyau(p)) return true;
    const bool juste = p->DonneFinNoyau() == nom->DonneDebut();
    if (marque && juste) return true;
    return outils_noeud::ATraitSemantique(p, 1641) && p->SansFilsSignificatif(false) && juste;
}

void InstalleServicesRegles()
{
    static ServicesRegles services;
    InstalleServicesReglesPhrase(&services);
    InstalleAccordSujetVerbeFautif();
    InstalleAccordParticipeFautif();
}

void RetireServicesRegles()
{
    InstalleServicesReglesPhrase(nullptr);
    InstalleServicesReglesAccord(nullptr);
}

void ServicesRegles::VerifieNeManquantOuPondere(const typLien* lien, SArbre* noeud, SArbre* fils245, SArbre* fils24,
                                                bool drapeau)
{
    if (!AvecNoyau(noeud)) return;
    Mot* h = noeud->DonneNoyau();
    if (h->AIndicateurs(kIndicateurNeVu)) return;
    if (fils245 != nullptr || EstLexie(fils24, lexie::plusNegation)) {
        const typLien* racine = lien;
        while (racine != nullptr && racine->monLienParent != nullptr) racine = racine->monLienParent;
        SArbre* r = racine != nullptr && racine->monNoeud != nullptr ? racine->monNoeud : noeud;
        r->AppliqueFacteurPoids(60 * 128 / 100);
    } else {
        const bool liaison = LiaisonSujetPossible(noeud);
        if (liaison || DonneReglagesPredicats().tolerances.tolereNeManquant == 0) {
            SignaleNeManquantDuLien(lien, noeud, liaison, drapeau);
        }
    }
    h->MetsIndicateurs(kIndicateurNeVu, true);
}

bool ServicesRegles::LiaisonSujetPossible(SArbre* noeud)
{
    SArbre* s = AvecNoyau(noeud) ? noeud->DonneFilsDeFonction(fonction::sujet) : nullptr;
    if (!AvecNoyau(s) || (s->DonneCategorie() != 131 && !MotEstLexie252Ou212(s->DonneNoyau()))) return false;
    const Mot* apres = s->ChercheMotSuivant(&EstRetenu, nullptr);
    return apres != nullptr && apres->AdmetElision();
}
