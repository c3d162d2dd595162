// Pronominal participles and participles without a direct object
// (ParticipesPronominaux.h).

#include "engine/rules/ParticipesPronominaux.h"

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/parse/Anaphore.h"
#include "engine/parse/CheminParcours.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/accord/ControleurAccord.h"
#include "engine/rules/AccordParticipeCOD.h"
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
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::FilsGauche;
using outils_participes::Avec;
using outils_participes::RendsInvariable;
using outils_participes::SelonNombreEtGenre;

// The node is dereferenced without a test, so each caller must know it is non-null: c77 and e, for
// instance, are passed only inside the branches that tested them.
const void* D(SArbre* n)
{
    return n->DonneNoeudDesFils();
}

// The object's antecedent: its anaphora record's node, else the relative
// pronoun's antecedent (always the latter in the engine framework, whose
// words carry no record).
SArbre* AntecedentDuCOD(const typCadreNoeud* lien, SArbre* cod)
{
    // Either source may yield null, so the caller has to provide a fallback. The record is tried
    // first, and one that has no node still falls through to the relative pronoun search.
    if (DonneVarianteRegles() == VarianteRegles::Application) {
        if (Anaphore* anaphore = cod->DonneNoyau()->DonneAnaphore()) {
            if (SArbre* a = anaphore->DonneArbre()) return a;
        }
    }
    // The path starts one link above the given frame, at the governor's link; without a frame it
    // is built from null.
    const CheminParcours chemin(lien != nullptr ? lien->monPrecedent : nullptr);
    return ChercheAntecedentRelatif(cod, chemin.DonneMaillon());
}

}  // namespace

// The cases exclude one another and the first that applies ends the check: an indirect reflexive
// pronoun freezes the participle, otherwise it agrees with `l`, otherwise `x` is handed to the
// understood-subject rule. With `passe` at 0, a participle carrying trait 2681 is left untouched,
// with neither agreement nor message.
void VerifieParticipePronominalSansCOD(SArbre* p, SArbre* x, SArbre* l, uint8_t passe)
{
    if (!AvecNoyau(p)) return;
    // 1.
    if (passe == 0 && ATrait(p, 2681)) return;
    // 2. The reflexive pronoun, an indirect object.
    SArbre* c77 = p->DonneFilsDeFonction(77);
    // Function 77 has priority: 165 is looked up only when no son has 77. c77 is kept apart from r
    // because it later selects the message, the one for 77 also naming the pronoun.
    SArbre* r = c77 != nullptr ? c77 : p->DonneFilsDeFonction(165);
    if (AvecNoyau(r) && EstCategorie(r, 108)) {
        RendsInvariable(p);
        typContexte c;
        if (c77 != nullptr) {
            const char* note =
                EstLexie(p, lexie::parler)
                    ? " Note.- Avec le verbe \vGparler\vg, l’accord est possible seulement si le sujet représente une langue."_mr
                    : ".";
            ComposePronominalReflechiCOI(c, D(p), D(p), D(p), D(c77), note);
            SignaleAvecValeurs(p, kPronominalReflechiCOI, c);
        } else {
            ComposePronominalSansCOD(c, D(p), D(p));
            SignaleAvecValeurs(p, kPronominalSansCOD, c);
        }
        return;
    }
    // 3. The subject, the reflexive pronoun without a logical function.
    if (AvecNoyau(l)) {
        // The agreement is always made with `l`, even when the message below names the son found
        // under the subject function instead.
        AccordeGenreNombreAvec(p, l, true, nullptr, nullptr);
        SArbre* s = p->DonneFilsDeFonction(fonction::sujet);
        SArbre* e = p->DonneFilsDeFonction(263);
        SArbre* t = AvecNoyau(s) ? s : l;
        const char* sujet = AvecNoyau(s) ? "son sujet, "_mr : "le sujet logique (sous-entendu) "_mr;
        // «de» is inserted only before a verb whose modes equal 8 exactly; a noun subject follows
        // the words of `sujet` directly.
        const char* de = t->EstVerbe() && t->DonneModes() == 8 ? "de " : "";
        typContexte c;
        if (AvecNoyau(e)) {
            ComposePronominalAccordSujetPronom(c, D(p), sujet, de, D(t), D(e));
            SignaleAvecValeurs(p, kPronominalAccordSujetPronom, c);
        } else {
            ComposePronominalAccordSujet(c, D(p), sujet, de, D(t));
            SignaleAvecValeurs(p, kPronominalAccordSujet, c);
        }
        return;
    }
    // 4.
    AccordeAvecSujetSousEntendu(x, p, true);
}

// The participle is corrected before any message is composed, and one message at most is chosen,
// from the most particular case to the general one. The infinitive case leaves first and delegates
// both the agreement and the message.
void VerifieParticipePronominalCODAvant(const typCadreNoeud* lien, SArbre* p, SArbre* cod, SArbre* i)
{
    if (!AvecNoyaux(p, cod)) return;
    // 1.
    SArbre* a = AntecedentDuCOD(lien, cod);
    // From here `a` is usable whether or not an antecedent was found; the object itself then
    // governs the agreement.
    if (!AvecNoyau(a)) a = cod;
    // 2.
    if (ATrait(p, 2672) && i != nullptr && !EstCategorie(cod, 146)) {
        VerifieAccordParticipeInfinitif(p, cod, a, i, true, true, nullptr);
        return;
    }
    // 3.
    AccordeGenreNombreAvec(p, a, true, nullptr, nullptr);
    // 4.
    typContexte c;
    if (EstCategorie(cod, 146)) {
        ComposePronominalCODEn(c, D(p));
        SignaleAvecValeurs(p, kPronominalCODEn, c);
        return;
    }
    // This number replaces the catalogue's in both messages that follow.
    const uint16_t q = NumeroAccordCOD(cod, p);
    if (EstLexie(p, lexie::parler) && EstLexie(cod, lexie::se) &&
        (EstCategorie(a, 113) || EstCategorie(a, 120) || EstCategorie(a, 121))) {
        uint16_t ga = 0;
        uint16_t na = 0;
        DonneAccordFixe(a, &ga, &na);
        // A feminine singular antecedent (ga 2, na 1) gives type 12 with «une langue parlée»; a
        // masculine singular one (1, 1) gives 40 with the same wording; a plural one (na 2) gives
        // 12 with «des langues parlées».
        const uint16_t type = na == 2 || ga == 2 ? 12 : 40;
        ComposePronominalLangueParlee(c, D(p), D(cod), na == 1 ? "une langue parlée."_mr : "des langues parlées."_mr);
        SignaleAvecValeurs(p, Avec(kPronominalLangueParlee, q, kPronominalLangueParlee.categorie, type), c);
        return;
    }
    // A true result ends the check here, so the general message isn't added.
    if (VerifieCODNeutreOuMesure(p, cod, a)) return;
    ComposePronominalCODDevant(c, D(p), D(cod));
    SignaleAvecValeurs(p, Avec(kPronominalCODDevant, q, kPronominalCODDevant.categorie), c);
}

// Once the first test is passed the participle is invariable whatever follows; the later steps
// only choose which explanation is given.
void VerifieParticipeSansCOD(SArbre* p, SArbre* s, uint8_t passe)
{
    if (!AvecNoyau(p)) return;
    // 1. Without the pass flag, a verb that may take an object is left
    // alone unless it opens the sentence after its subject.
    if (passe == 0 && ATrait(p, 2681)) {
        const bool ouvre = AvecNoyau(s) && p->EstEnDebutDePhrase() && FilsGauche(p, 1) == nullptr &&
                           !p->UnFilsGaucheSatisfait(&NoyauEstPronom108OuPronom148FemininOuPluriel);
        if (!ouvre) return;
    }
    // 2.
    RendsInvariable(p);
    // 3. A measure complement.
    SArbre* m = FilsGauche(p, fonction::complementDeMesure);
    // Recorded before the fallbacks reuse `m`: the wording in step 4 depends on whether the
    // complement came from the measure function or from one of the two others.
    const bool mesure = m != nullptr;
    if (m == nullptr) m = FilsGauche(p, 52);
    if (m == nullptr) m = FilsGauche(p, fonction::complementDeTemps);
    const bool k = AvecNoyau(m) && EstCategorie(m, 126);
    typContexte c;
    // 4.
    if ((ATrait(p, 2681) || ATrait(p, 2638) || ATrait(p, 2639)) && k) {
        const char* cas =
            mesure
                ? "s’il ne répond pas à la question «combien?», mais"_mr
                : SelonNombreEtGenre(m, "si on ne peut pas le remplacer par \vGpendant laquelle\vg et qu’il répond"_mr,
                                     "si on ne peut pas le remplacer par \vGpendant lesquelles\vg et qu’il répond"_mr,
                                     "si on ne peut pas le remplacer par \vGpendant lesquels\vg et qu’il répond"_mr);
        ComposeQueComplementDeMesure(c, cas);
        SignaleAvecValeurs(p, kQueComplementDeMesure, c);
        return;
    }
    // 5. The impersonal «eu».
    if (EstLexie(p, lexie::avoir) && p->DonneCategorie() == 493 && AvecNoyau(s) &&
        NoyauEstLexie200MasculinSingulier(s) &&
        p->UnFilsGaucheSatisfait([](SArbre* f) { return EstCategorie(f, 150); })) {
        ComposeEuImpersonnel(c, D(p));
        SignaleAvecValeurs(p, kEuImpersonnel, c);
        return;
    }
    // 6.
    const uint16_t k2 = p->DonneCategorie();
    ComposeParticipeSansCOD(c, D(p), passe != 0 ? "puisqu’il n’a pas de COD."_mr : "ici.");
    // The participle's category selects the message category: 490, 491 and 493 give 469, all
    // others 466. `passe` affects only the wording, the missing object being cited as the reason
    // when it is set.
    SignaleAvecValeurs(p, kParticipeSansCOD, k2 == 490 || k2 == 491 || k2 == 493 ? 469 : 466, c);
}
