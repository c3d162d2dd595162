/*
 * Supplies the fallback bodies of the rule services and the process-wide pointer through which
 * callers reach them. A caller asks DonneServicesReglesPhrase for the record and makes virtual
 * calls on it, so an installed subclass takes over without the caller changing. The fallbacks that
 * raise something first check their nodes, then fill a local typContexte and signal it on a node;
 * two of them also change the tree before signalling. That pointer is the one piece of state
 * shared between calls.
 */
#include "engine/diagnostics/ServicesReglesPhrase.h"

#include <atomic>
#include <string>

#include "engine/diagnostics/MessageConfusion.h"
#include "engine/diagnostics/OutilsConstructions.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/diagnostics/donnees/MessagesCalquesConfusions.h"
#include "engine/diagnostics/donnees/MessagesModes.h"
#include "engine/lexicon/Installations.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/PredicatsPartagesRegles.h"
#include "engine/words/Mot.h"
#include "engine/words/contexte/typContexte.h"

namespace {

std::atomic<ServicesReglesPhrase*> gServices{nullptr};

}  // namespace

void ServicesReglesPhrase::DonneGenreNombreNoeud(SArbre* noeud, uint8_t& genre, uint8_t& nombre)
{
    // Both references keep the caller's values for a null node, so callers should initialise them
    // first.
    if (noeud == nullptr) return;
    genre = noeud->DonneGenreOctet();
    nombre = noeud->DonneNombreOctet();
}

void ServicesReglesPhrase::VerifieVerbeAuConditionnel(SArbre* proposition, bool corrige)
{
    if (!corrige || proposition == nullptr || proposition->DonneNoyau() == nullptr) return;
    // Exact comparison: a value other than 4 itself goes on to the correction.
    if (proposition->DonneModes() == 4) return;
    // The mode is imposed before the error is raised, so the signalling call meets a node already
    // corrected.
    proposition->ImposeMode(4);
    typContexte contexte;
    ComposeConditionnelRequis(contexte);
    SignaleAvecValeurs(proposition, kConditionnelRequis, contexte);
}

bool ServicesReglesPhrase::EstAnNeufCentSoixanteHuit(SArbre* noeud)
{
    return NoyauEstLexie794SuiviDe68Ou1968(noeud);
}

bool ServicesReglesPhrase::EstEnonceComplet(SArbre* noeud)
{
    constexpr uint16_t kCategorieVirgule = 184;
    const Mot* tete = noeud != nullptr ? noeud->DonneNoyau() : nullptr;
    // Node and head word are both tested, since either may carry the comma category; a null node
    // has already given a null `tete`, which stops the test before `noeud` is read.
    if (tete == nullptr || noeud->DonneCategorie() == kCategorieVirgule || tete->DonneCategorie() == kCategorieVirgule)
        return false;
    return noeud->EstEnDebutDePhrase() && noeud->EstEnFinDePhrase();
}

void ServicesReglesPhrase::SignaleSurVirgulesExtremes(SArbre* noeud, bool gauche, bool droite, uint16_t type,
                                                      uint8_t gravite, uint16_t numero, typContexte* contexte,
                                                      int32_t categorie, uint8_t extra)
{
    if (noeud == nullptr || contexte == nullptr) return;
    // Each end is judged by its own head word; an end without one is skipped. Both detections
    // receive the same context object.
    const auto signale = [&](SArbre* bord) {
        const Mot* mot = bord != nullptr ? bord->DonneNoyau() : nullptr;
        if (mot != nullptr && mot->DonneCategorie() == 184)
            bord->SignaleDetection(type, gravite, numero, contexte, categorie, 1, extra);
    };
    if (gauche) signale(noeud->DonnePremierNoeud());
    if (droite) signale(noeud->DonneDernierNoeud());
}

SArbre* ServicesReglesPhrase::DonneNoeudHorsCoordination(const void* /*ignore*/, const typLien* lien)
{
    return DonneAncetreHorsLiensNumeraux(lien);
}

void ServicesReglesPhrase::SignalePleonasme(SArbre* noeud, SArbre* autre, int certitude, bool drapeau1, bool drapeau2)
{
    if (certitude != 2 || !drapeau1 || drapeau2) return;
    // The message is built from both nodes, so both need a head word before anything is composed.
    if (noeud == nullptr || noeud->DonneNoyau() == nullptr || autre == nullptr || autre->DonneNoyau() == nullptr)
        return;
    typContexte contexte;
    ComposeSensImpliciteDuMot(contexte, autre, noeud, autre, noeud);
    SignaleAvecValeurs(autre, kSensImpliciteDuMot, contexte);
}

bool ServicesReglesPhrase::EstComplementDePersonne53(const typLien* lien, SArbre*& complement)
{
    SArbre* n = lien != nullptr ? lien->monNoeud : nullptr;
    if (n == nullptr || n->DonneNoyau() == nullptr) return false;
    SArbre* p = n->DonneFilsDroitDeFonction(53);
    if (p == nullptr || p->DonneNoyau() == nullptr) return false;
    // Right after the head word, or right after a child of function 24 or 59.
    bool place = n->DonneFinNoyau() == p->DonneDebut();
    // Example: the head word ends at 3, a child of function 24 ends at 5 and the complement starts
    // at 5. The first test fails (3 against 5), but this one accepts the place.
    for (uint16_t f : {uint16_t{24}, uint16_t{59}}) {
        SArbre* avant = n->DonneFilsDeFonction(f);
        if (avant != nullptr && avant->DonneFin() == p->DonneDebut()) place = true;
    }
    if (!place) return false;
    const Mot* mot = p->DonneNoyau();
    if (!mot->ATraitSemantiqueQualifie(1645, 0) || mot->ATraitSemantiqueQualifie(1511, 0) ||
        mot->ATraitSemantiqueQualifie(1677, 0))
        return false;
    for (uint16_t trait : {uint16_t{192}, uint16_t{168}, uint16_t{171}, uint16_t{196}})
        if (mot->ATrait(trait)) return false;
    SArbre* sujet = outils_constructions::SujetDuVerbe(lien);
    // A missing subject passes; a subject node without a head word is refused.
    if (sujet != nullptr && (sujet->DonneNoyau() == nullptr || !sujet->DonneNoyau()->ATraitSemantiqueQualifie(1645, 0)))
        return false;
    complement = p;
    return true;
}

bool ServicesReglesPhrase::EstLienExclu(const typLien* lien, uint16_t /*codeRemarque*/)
{
    if (lien == nullptr || lien->monNoeud == nullptr) return false;
    const uint16_t f = lien->maFonction;
    // These functions exclude the link whatever the head word, even when there is none; function 1
    // also needs a head word of category 174.
    if (f == 193 || f == 194 || f == 156) return true;
    const Mot* tete = lien->monNoeud->DonneNoyau();
    return f == 1 && tete != nullptr && tete->DonneCategorie() == 174;
}

void InstalleServicesReglesPhrase(ServicesReglesPhrase* services)
{
    NoteInstallation("InstalleServicesReglesPhrase", services != nullptr);
    // Release pairs with the acquire load in DonneServicesReglesPhrase: a thread that sees the
    // pointer also sees the record's earlier initialisation.
    gServices.store(services, std::memory_order_release);
}

ServicesReglesPhrase& DonneServicesReglesPhrase()
{
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid when no record is installed.
    static ServicesReglesPhrase neutres;
    ServicesReglesPhrase* installes = gServices.load(std::memory_order_acquire);
    return installes != nullptr ? *installes : neutres;
}

void ServicesReglesPhrase::VerifieConfusionAvecAutreMot(SArbre* noeud, uint16_t code, Mot* autre, bool detail,
                                                        const char* nomForme, bool compact)
{
    Mot* mot = noeud != nullptr ? noeud->DonneNoyau() : nullptr;
    if (mot == nullptr || autre == nullptr) return;
    const char* forme = autre->DonneForme();
    // A null form becomes an empty one between the two marks. The string is a named local because
    // the composer receives only its character pointer.
    const std::string emphase = std::string("\vG") + (forme != nullptr ? forme : "") + "\vg";
    typContexte contexte;
    ComposeMessageConfusion(&contexte, mot, code, emphase.c_str(), mot->DonneQualificatifSens(),
                            autre->DonneQualificatifSens(), detail, nomForme, compact);
    // The message is composed from the old word first; the detection is then raised on a node
    // whose head is already `autre`.
    noeud->MetsNoyau(autre);
    // Example: code 93 gives type 42 with number 115, code 94 gives type 60 with 116, and 80 or
    // 105 falls to type 21 with 117.
    if (code >= 81 && code <= 93)
        noeud->SignaleDetection(42, 2, 115, &contexte, 200, 1, 0);
    else if (code >= 94 && code <= 104)
        noeud->SignaleDetection(60, 2, 116, &contexte, 303, 1, 0);
    else
        noeud->SignaleDetection(21, 2, 117, &contexte, 304, 1, 0);
}
