// The participle under «avoir» and its direct object placed before
// (AccordParticipeCOD.h). P's gender is SArbre::DonneGenre, its number
// SArbre::DonneNombreMotNoyau; the antecedent's are its masks for agreement
// (DonneAccordFixe). Every out byte that may be null is written through a
// local when the caller gives none.

#include "engine/rules/AccordParticipeCOD.h"

#include <mutex>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/parse/CheminParcours.h"
#include "engine/parse/NoeudsRegles.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/parse/typFils.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/TestsReglesGrammaire.h"
#include "engine/predicates/accord/ControleurAccord.h"
#include "engine/predicates/accord/NomsQuantifies.h"
#include "engine/predicates/accord/ReglesAccord.h"
#include "engine/rules/AccordsEtMessagesPartages.h"
#include "engine/rules/OutilsParticipes.h"
#include "engine/rules/VarianteRegles.h"
#include "engine/rules/donnees/Participes.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"

namespace {

using outils_noeud::ATrait;
using outils_noeud::AvecNoyau;
using outils_noeud::AvecNoyaux;
using outils_noeud::DeClasse;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::FilsDroit;
using outils_participes::Avec;
using outils_participes::SelonNombreEtGenre;

// N must not be null: callers pass nodes that AvecNoyau has accepted.
const void* D(SArbre* n)
{
    return n->DonneNoeudDesFils();
}

bool DansLApplication()
{
    // The variant affects only message numbers here, not whether a participle agrees.
    return DonneVarianteRegles() == VarianteRegles::Application;
}

// The antecedent's gender and number for agreement, the participle's own.
struct Masques {
    // Masks of possible values, with 1 masculine or singular, 2 feminine or plural. Two masks
    // agree when they share a bit: na = 3 and np = 2 do, 1 and 2 do not, and 0 agrees with
    // nothing.
    uint16_t ga = 0, na = 0, gp = 0, np = 0;
    bool Accordes() const { return (na & np) != 0 && (ga & gp) != 0; }
    bool PeutEtreMasculinSingulier() const { return (gp & 1) != 0 && (np & 1) != 0; }
};

Masques DonneMasques(SArbre* p, SArbre* a)
{
    Masques m;
    // Without an antecedent ga and na stay 0, so Accordes answers false.
    if (a != nullptr) DonneAccordFixe(a, &m.ga, &m.na);
    m.gp = p->DonneGenre();
    m.np = p->DonneNombreMotNoyau();
    return m;
}

// AccordeGenreNombreAvec with out bytes (each may be null).
void Accorde(SArbre* p, SArbre* a, bool regle, uint8_t* discorde, uint8_t* change)
{
    // The caller's bytes are raised to 1 and not cleared here, so the caller must start them at 0.
    bool d = false;
    bool c = false;
    AccordeGenreNombreAvec(p, a, regle, &d, &c);
    if (d && discorde != nullptr) *discorde = 1;
    if (c && change != nullptr) *change = 1;
}

// P's child entry of the node has flag 0x0080.
bool EntreeADrapeau80(SArbre* p, SArbre* fils)
{
    const typFils* e = p->DonneEntrees();
    // The child is found by pointer identity; a node that is not a direct child of P answers
    // false.
    for (int i = 0, n = p->DonneNbFils(); i < n; ++i)
        if (e[i].monFils == fils) return e[i].A(typFils::kDrapeau7);
    return false;
}

SArbre* AntecedentDuCOD(const typCadreNoeud* lien, SArbre* cod)
{
    // The search starts one link above the participle's own; without a link the path is built on
    // null.
    const CheminParcours chemin(lien != nullptr ? lien->monPrecedent : nullptr);
    return ChercheAntecedentRelatif(cod, chemin.DonneMaillon());
}

// Adapter to the signature of the accord services. It has no link to pass, and the complement
// takes the place of the infinitive.
bool ParticipeEnDesaccord(SArbre* /*auxiliaire*/, SArbre* participe, SArbre* pronom, SArbre* complement)
{
    return VerifieAccordParticipeCOD(nullptr, participe, pronom, complement);
}

}  // namespace

uint16_t NumeroAccordCOD(SArbre* cod, SArbre* participe)
{
    // The anaphora test runs only in the application variant; elsewhere the number is 53.
    return DansLApplication() && GenreParAnaphoreDiffere(cod, participe) ? 54 : 53;
}

// True means that step 6 was passed with reports asked and a message raised. False does not mean
// agreement: steps 2 to 5 return it even after a message, and a silent call gives its result
// through discorde and change.
bool VerifieAccordParticipeCODAvant(const typCadreNoeud* lien, SArbre* p, SArbre* cod, SArbre* i, bool signale,
                                    uint8_t* discorde, uint8_t* change)
{
    if (!AvecNoyaux(p, cod)) return false;
    // 1.
    SArbre* a = AntecedentDuCOD(lien, cod);
    // With no antecedent found, the object itself gives gender and number.
    if (!AvecNoyau(a)) a = cod;
    SArbre* t = FilsDroit(p, 46);
    if (EstCategorie(cod, 126) && EstLexie(a, lexie::enPronom)) return false;
    // 2. Before an infinitive.
    if (ATrait(p, 2672) && i != nullptr && !EstCategorie(cod, 146)) {
        VerifieAccordParticipeInfinitif(p, cod, a, i, false, signale, discorde);
        return false;
    }
    // 3. An attribute of the object.
    if (AvecNoyau(t) && ATrait(p, 2657) && (DeClasse(t, 632) || t->DonneCategorie() == 286)) {
        const Masques m = DonneMasques(p, a);
        if (m.Accordes()) {
            // Here the masks already share gender and number. If they do not, a P that may be
            // masculine singular (gp = 1, np = 1 against ga = 2) is left as it is and only
            // explained; any other P is made to agree.
            Accorde(p, a, signale, discorde, nullptr);
        } else if (m.PeutEtreMasculinSingulier()) {
            if (!signale) return false;
            typContexte c;
            ComposeAttributDuCOD(c, D(p), D(a), D(t), D(p), D(a));
            SignaleAvecValeurs(p, kAttributDuCOD, c);
        } else {
            Accorde(p, a, signale, discorde, nullptr);
            if (!signale) return false;
            typContexte c;
            ComposeAccordCODPlaceDevant(c, D(p), D(cod));
            SignaleAvecValeurs(p, Avec(kAccordCODPlaceDevant, NumeroAccordCOD(cod, p), 473), c);
        }
        return false;
    }
    // 4. «l’échapper belle»: raised only with reports asked.
    if (EstExpressionEchapperBelle(p, t, cod)) {
        // This happens in the silent mode too, and discorde is left untouched.
        outils_participes::RendsInvariable(p);
        if (signale) {
            typContexte c;
            ComposeEchapperBelle(c);
            SignaleAvecValeurs(p, kEchapperBelle, c);
        }
        return false;
    }
    // 5. A quantity: the noun it quantifies.
    if (ATrait(a, 2040)) {
        SArbre* nom = nullptr;
        if (DonneNomQuantifie(a, &nom, nullptr, false, false) && AvecNoyau(nom)) {
            const typCadreNoeud* parent = lien != nullptr ? lien->monPrecedent : nullptr;
            // The quantified noun replaces the quantity word only if the tree is marked for it: by
            // P's child entry in general, by both bits 0x80 and 0x20 of the link under function
            // 248. Otherwise the quantity word rules the agreement. Messages still name the
            // object.
            if (parent == nullptr || parent->maFonction != 248) {
                if (EntreeADrapeau80(p, a)) a = nom;
            } else if ((parent->mesDrapeaux & 0x80) != 0 && (parent->mesDrapeaux & 0x20) != 0) {
                a = nom;
            }
        }
    }
    // 6.
    Accorde(p, a, signale, discorde, change);
    if (!signale) return false;
    // A more precise explanation takes the place of the general message. From here on discorde is
    // not consulted: a caller that asks for reports must already know that P disagrees.
    if (VerifieCODNeutreOuMesure(p, cod, a)) return true;
    // 7.
    typContexte c;
    if (EstCategorie(cod, 146)) {
        ComposeCODEn(c, D(p));
        SignaleAvecValeurs(p, kCODEn, c);
    } else {
        ComposeAccordAvecAvoirCODDevant(c, D(p), D(cod));
        SignaleAvecValeurs(
            p, Avec(kAccordAvecAvoirCODDevant, NumeroAccordCOD(cod, p), EstCategorie(cod, 126) ? 468 : 466), c);
    }
    return true;
}

// The silent pass: no message is asked for, and only discorde is kept of the two bytes.
bool VerifieAccordParticipeCOD(const typCadreNoeud* lien, SArbre* participe, SArbre* cod, SArbre* infinitif)
{
    uint8_t discorde = 0;
    uint8_t change = 0;
    VerifieAccordParticipeCODAvant(lien, participe, cod, infinitif, false, &discorde, &change);
    return discorde != 0;
}

void VerifieAccordParticipeInfinitif(SArbre* p, SArbre* cod, SArbre* a, SArbre* i, bool pronominal, bool signale,
                                     uint8_t* discorde)
{
    if (!AvecNoyaux(p, cod) || !AvecNoyau(i)) return;
    if (!AvecNoyau(a)) a = cod;
    uint8_t local = 0;
    uint8_t& o = discorde != nullptr ? *discorde : local;
    // 1.
    const Masques m = DonneMasques(p, a);
    // A silent call presumes a disagreement, and only step 3 withdraws it. A feminine P that
    // matches a feminine object (gp = ga = 2, np = na = 1) still answers 1, because that agreement
    // depends on the infinitive.
    if (!signale) o = 1;
    // 2. The object surely acts in the infinitive.
    bool f = true;
    // An infinitive of trait 2681 without a direct object of its own may have this object as its
    // complement, so it is not sure that the object does the action.
    if (ATrait(i, 2681) && i->DonneFilsDeFonction(fonction::objetDirect) == nullptr)
        f = false;
    else if (pronominal)
        f = !EstCategorie(cod, 108);
    const bool anaphore = DansLApplication() && GenreParAnaphoreDiffere(cod, p);
    typContexte c;
    // 3. A participle that may be masculine singular.
    if ((m.np & 1) != 0 && (m.gp & 1) != 0) {
        if ((m.na & m.np) != 0 && (m.ga & m.gp) != 0) {
            if (!signale) o = 0;
            return;
        }
        if (!signale) return;
        // When the object surely acts, P is made to agree; in doubt P keeps its form and the
        // message gives the condition.
        if (f) {
            AccordeGenreNombreAvec(p, a, true, nullptr, nullptr);
            ComposeSujetDeLInfinitif(c, D(p), D(cod), D(i));
            SignaleAvecValeurs(p, Avec(kSujetDeLInfinitif, NumeroAccordCOD(cod, p), 477), c);
        } else {
            ComposeInvariableSiPasSujetDeLInfinitif(c, D(p), D(cod), D(i), D(p));
            SignaleAvecValeurs(p, Avec(kInvariableSiPasSujetDeLInfinitif, anaphore ? 488 : 487, 477), c);
        }
        return;
    }
    // 4. An agreement made already.
    if ((m.na & m.np) != 0 && (m.ga & m.gp) != 0) {
        if (!signale) return;
        AccordeGenreNombreAvec(p, a, true, nullptr, nullptr);
        // The agreement is right if the object acts, so there is nothing to tell; otherwise the
        // condition is explained.
        if (f) return;
        ComposeAccordeSiSujetDeLInfinitif(c, D(p), D(cod), D(i), D(p));
        SignaleAvecValeurs(p, kAccordeSiSujetDeLInfinitif, c);
        return;
    }
    // 5.
    if (!signale) return;
    AccordeGenreNombreAvec(p, a, true, nullptr, nullptr);
    // Exact masks: the antecedent is masculine singular and nothing else, so P is wrong whoever
    // does the action. An open mask (3) goes to the branches below.
    if (m.na == 1 && m.ga == 1) {
        ComposeNiFemininNiPluriel(c, D(p));
        SignaleAvecValeurs(p, Avec(kNiFemininNiPluriel, anaphore ? 54 : 71, 477), c);
    } else if (f) {
        ComposeAccordCODPlaceDevant(c, D(p), D(cod));
        SignaleAvecValeurs(p, Avec(kAccordCODPlaceDevant, NumeroAccordCOD(cod, p), 477), c);
    } else {
        ComposeAccordSiSujetDeLInfinitif(c, D(p), D(cod), D(i), D(p));
        SignaleAvecValeurs(p, Avec(kAccordSiSujetDeLInfinitif, NumeroAccordCOD(cod, p), 477), c);
    }
}

bool VerifieCODNeutreOuMesure(SArbre* p, SArbre* cod, SArbre* a)
{
    if (!AvecNoyaux(p, cod)) return false;
    // 1.
    if ((p->DonneGenre() & 1) != 0 && (p->DonneNombreMotNoyau() & 1) != 0) return false;
    typContexte c;
    // 2. A neutral object.
    if (ATrait(p, 1276)) {
        if (EstCategorie(cod, 126)) {
            ComposeCODPropositionSousEntendue(c, D(p));
            SignaleAvecValeurs(p, kCODPropositionSousEntendue, c);
            return true;
        }
        if (EstCategorie(cod, 148) && cod->DonneNoyau()->AEtatBit2()) {
            ComposeCODNeutreCela(c, D(cod), D(p));
            SignaleAvecValeurs(p, kCODNeutreCela, c);
            return true;
        }
        return false;
    }
    // 3. A measure complement.
    if (!EstCategorie(cod, 126) || !AvecNoyau(a)) return false;
    const Mot* mot = a->DonneNoyau();
    // The measure must fit on both sides, a trait of the participle and a semantic trait of the
    // antecedent: 2638 with 1717 or 1703, 2639 with 1862.
    const bool combien =
        ATrait(p, 2638) && (mot->ATraitSemantiqueQualifie(1717, 0) || mot->ATraitSemantiqueQualifie(1703, 0));
    const bool duree = ATrait(p, 2639) && mot->ATraitSemantiqueQualifie(1862, 0);
    if (!combien && !duree) return false;
    // 4.
    const char* question =
        ATrait(p, 2638)
            ? "«combien?»"_mr
            : SelonNombreEtGenre(a, "«combien de temps?» ou qu’on peut le remplacer par \vGpendant laquelle\vg"_mr,
                                 "«combien de temps?» ou qu’on peut le remplacer par \vGpendant lesquelles\vg"_mr,
                                 "«combien de temps?» ou qu’on peut le remplacer par \vGpendant lesquels\vg"_mr);
    ComposeCODComplementDeMesure(c, D(cod), question);
    SignaleAvecValeurs(p, kCODComplementDeMesure, c);
    return true;
}

void InstalleAccordParticipeFautif()
{
    static ServicesReglesAccord services;
    static std::once_flag fait;
    // The table in place at the first call is copied and one entry replaced, so the other services
    // must be installed before it to be kept. Later calls install the same table again. It is
    // static because its address is handed over.
    std::call_once(fait, [] {
        services = DonneServicesReglesAccord();
        services.accordParticipeFautif = &ParticipeEnDesaccord;
    });
    InstalleServicesReglesAccord(&services);
}
