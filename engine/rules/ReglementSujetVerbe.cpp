#include "engine/rules/ReglementSujetVerbe.h"

#include <mutex>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/PredicatsPartagesRegles.h"
#include "engine/predicates/TestsReglesGrammaire.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/predicates/accord/NomsQuantifies.h"
#include "engine/predicates/accord/ReglesAccord.h"
#include "engine/predicates/accord/SignalementDesaccord.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/AccordsEtMessagesPartages.h"
#include "engine/rules/DesaccordSujetVerbe.h"
#include "engine/rules/VarianteRegles.h"
#include "engine/rules/donnees/AccordSujet.h"
#include "engine/rules/predicates/PredicatsCardinaux.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"

// SArbre::FixeNombre is SArbre::ImposeNombreOctet here.

namespace {

void Signale(SArbre* n, SArbre* s, uint8_t type)
{
    SignaleDesaccordSujetVerbe(n, s, type, 0);
}

// The antecedent the anaphora pass attached to the subject pronoun. The
// subject rule runs on an analysis before that pass, and again after it
// only when the pass changed the gender or number of a pronoun: on the
// first run the pass has attached nothing yet, and a pronoun that agrees
// with its antecedent is never seen with the one it gets. The subject side
// chosen then for «il», «elle», «elles» changes nothing on the pronoun,
// whose reading has a single number, so AccordeSujet gives the correction
// to the verb: the side the antecedent would have chosen.
bool AAnaphore(SArbre* s)
{
    if (DonneVarianteRegles() == VarianteRegles::Cadriciel) return false;
    const Mot* m = s->DonneNoyau();
    return m != nullptr && m->DonneAnaphore() != nullptr;
}

bool EstLexie(SArbre* n, uint16_t lexie)
{
    const Mot* m = n != nullptr ? n->DonneNoyau() : nullptr;
    return m != nullptr && m->EstLexie(lexie);
}

// The subject made plural (or singular) and the disagreement of number
// raised between subject and verb. A subject whose word cannot take that
// number («il», «elle») keeps its own, and the verb N takes it instead when
// it can: the subject's detection would be dropped as nothing changed, and
// the error go untold. Not when either word is read through a spelling
// correction: the disagreement may be the correction's own.
void AccordeSujet(SArbre* s, SArbre* v, SArbre* n, uint8_t nombre)
{
    const uint8_t avant = s->DonneNombreOctet();
    AccordeEnNombre(s, nombre, false);
    const uint8_t autre = nombre == 2 ? 1 : 2;
    const Mot* ms = s->DonneNoyau();
    const Mot* mv = n != nullptr ? n->DonneNoyau() : nullptr;
    if ((s->DonneNombre() & nombre) == 0 && ms != nullptr && mv != nullptr && ms->DonneEcart() == 0 &&
        mv->DonneEcart() == 0 && n->PeutSeConjuguer(4, autre)) {
        s->ImposeNombreOctet(avant);
        n->ImposePersonne(4);
        AccordeEnNombre(n, autre, false);
        Signale(n, s, 55);
        return;
    }
    SignaleDesaccord(s, v, 0, 27, 55, 422);
}

// A noun phrase whose determiner has trait 1066 and is plural.
bool EstGroupeNominalADeterminantPluriel(SArbre* n)
{
    SArbre* d = n != nullptr ? n->DonneFilsGaucheDeFonction(fonction::determinant) : nullptr;
    return d != nullptr && d->DonneNoyau() != nullptr && d->DonneNoyau()->ATrait(1066) && d->DonneNombre() == 2;
}

bool EstPluriel(SArbre* r)
{
    return r != nullptr &&
           (r->DonneNombre() == 2 || EstGroupeNominalADeterminantPluriel(r) || r->DonneCategorie() == 259);
}

void SignaleSujetRepris(SArbre* s, SArbre* r)
{
    typContexte c;
    ComposeSujetReprisAuPluriel(c, r, s);
    const ValeursDetection& d = kSujetReprisAuPluriel;
    s->SignaleDetection(d.type, d.gravite, d.numero, &c, d.categorie, d.drapeaux, d.extra);
}

}  // namespace

void AccordeSujetEtVerbe(SArbre* s, const typCadreNoeud* /*lien*/, SArbre* v, SArbre* n, bool strict, bool& manque,
                         bool applique, bool* desaccord)
{
    bool local = false;
    bool& d = desaccord != nullptr ? *desaccord : local;
    if (s == nullptr || v == nullptr || n == nullptr) return;
    const uint16_t sn = s->DonneNombreOctet();
    const uint16_t vn = n->DonneNombre();
    const uint16_t vp = n->DonnePersonnes();
    SArbre* c94 = v->DonneFilsDeFonction(94);
    SArbre* r = v->DonneFilsDeFonction(285);
    if (r == nullptr) r = v->DonneFilsDeFonction(fonction::insistanceSurLeSujet);
    if (sn == 1 && vn == 2) {
        if (vp == 4) {
            if (AAnaphore(s)) {
                if (applique) {
                    AccordeEnNombre(n, 1, false);
                    Signale(n, s, 55);
                }
                return;
            }
            const uint16_t modes = v->DonneModes();
            const uint16_t temps = v->DonneTemps();
            const Mot* tete = v->DonneNoyau();
            const bool verbe = c94 != nullptr ||
                               (strict && v->EstCoordination() && v->DonneFilsDeFonction(fonction::sujet) != nullptr) ||
                               (tete != nullptr && tete->ATrait(2663) && NoyauEstLexie200MasculinSingulier(s) &&
                                !tete->EstLexie(lexie::pouvoir) && !tete->EstLexie(lexie::faire) &&
                                ((modes == 1 && temps == 2) || ((modes & 2) != 0 && (temps & 1) != 0)));
            if (verbe && n->PeutSeConjuguer(4, 1)) {
                if (!applique) {
                    d = true;
                    return;
                }
                AccordeEnNombre(n, 1, false);
                Signale(n, s, 55);
                return;
            }
            if (applique) AccordeSujet(s, v, n, 2);
            return;
        }
        const uint16_t temps = n->DonneTemps();
        if (vp == 2 && EstLexie(n, lexie::avoir) && n->DonneModes() == 1 && (temps == 1 || temps == 4)) {
            if (!applique) return;
            Signale(n, s, 42);
            n->ImposePersonne(4);
            AccordeEnNombre(n, 1, false);
            if (temps == 4)
                n->ImposeMode(4);
            else
                n->ImposeTemps(2);
            return;
        }
        if (n->PeutSeConjuguer(4, 2)) {
            if (!applique) return;
            AccordeEnNombre(s, 2, false);
            n->ImposePersonne(4);
            SignaleDesaccord(s, v, 0, 27, 55, 422);
            Signale(n, s, 42);
            return;
        }
        if (!applique) return;
        if (!n->PeutSeConjuguer(4, 1)) {
            manque = true;
            return;
        }
        n->ImposePersonne(4);
        AccordeEnNombre(n, 1, false);
        Signale(n, s, 57);
        return;
    }
    if (sn == 1) {
        if (EstPluriel(r) && n->PeutSeConjuguer(4, 2)) {
            if (!applique) {
                d = true;
                return;
            }
            const uint8_t t = DonneTypeDesaccordPersonneNombre(n, 4, 2);
            AccordeEnNombre(s, 2, false);
            n->ImposePersonne(4);
            AccordeEnNombre(n, 2, false);
            SignaleSujetRepris(s, r);
            Signale(n, s, t);
            return;
        }
        if (n->PeutSeConjuguer(4, 1)) {
            if (applique) {
                n->ImposePersonne(4);
                Signale(n, s, 62);
            }
            return;
        }
        if (!n->PeutSeConjuguer(4, 2)) {
            manque = true;
            return;
        }
        if (!applique) return;
        AccordeEnNombre(s, 2, false);
        n->ImposePersonne(4);
        AccordeEnNombre(n, 2, false);
        SignaleDesaccord(s, v, 0, 27, 55, 422);
        Signale(n, s, 57);
        return;
    }
    if (vn != 1) {
        if (!n->PeutSeConjuguer(4, 2)) {
            manque = true;
            return;
        }
        if (applique) {
            Signale(n, s, v->DonneTemps() == 4 && vp == 1 ? 42 : 62);
            n->ImposePersonne(4);
        }
        return;
    }
    if (vp != 4) {
        if (n->PeutSeConjuguer(4, 2)) {
            if (!applique) {
                d = true;
                return;
            }
            const uint8_t t = DonneTypeDesaccordPersonneNombre(n, 4, 2);
            n->ImposePersonne(4);
            AccordeEnNombre(n, 2, false);
            Signale(n, s, t);
            return;
        }
        if (!n->PeutSeConjuguer(4, 1)) {
            manque = true;
            return;
        }
        if (!applique) {
            d = true;
            return;
        }
        AccordeEnNombre(s, 1, false);
        n->ImposePersonne(4);
        SignaleDesaccord(s, v, 0, 27, 55, 422);
        Signale(n, s, 62);
        return;
    }
    // A plural subject with a third-person singular verb.
    bool voyelle = false;
    const Mot* tete = n->DonneNoyau();
    const bool sujetCorrige = (r == nullptr || r->DonneNombre() != 2) && c94 == nullptr &&
                              (tete == nullptr || !tete->CommenceParVoyelle(&voyelle) || !EstLexie(s, lexie::il) ||
                               !EstModeConditionnelAttendu(n)) &&
                              (!EstLexie(s, lexie::il) || s->DonneFilsDroitDeFonction(12) == nullptr) &&
                              !v->EstCoordination();
    if (!sujetCorrige && !n->PeutSeConjuguer(4, 2)) {
        if (applique) AccordeSujet(s, v, n, 1);
        return;
    }
    if (sujetCorrige) {
        if (!applique) return;
        if (!AAnaphore(s)) {
            AccordeSujet(s, v, n, 1);
        } else {
            AccordeEnNombre(n, 2, false);
            Signale(n, s, 55);
        }
        return;
    }
    if (!applique) {
        d = EstModeConditionnelAttendu(n);
        return;
    }
    n->ImposePersonne(4);
    AccordeEnNombre(n, 2, false);
    Signale(n, s, 55);
}

void VerifieAccordSujetImpersonnel(SArbre* s, SArbre* n)
{
    if (s == nullptr || n == nullptr) return;
    const uint16_t sn = s->DonneNombreOctet();
    const uint16_t vn = n->DonneNombre();
    const uint16_t vp = n->DonnePersonnes();
    // (A verb that can be the third person singular is taken as it: the
    // lexicon's readings join the persons of one form, «manque» 1 and 3.)
    if (!(vn == 1 && (vp & 4) != 0)) {
        if (EstFuturAConditionnel(vp, 4, vn, sn, n->DonneTemps(), n->DonneModes())) {
            n->ImposeMode(4);
            n->ImposeTemps(1);
        }
        AccordeEnNombre(n, 1, false);
        n->ImposePersonne(4);
        const Mot* tete = n->DonneNoyau();
        typContexte c;
        ComposeVerbeImpersonnelAuSingulier(c, n, vp == 4 ? "au" : "à la troisième personne du"_mr,
                                           tete != nullptr && tete->ATrait(2670)
                                               ? "toujours impersonnel."
                                               : "employé dans une tournure impersonnelle."_mr);
        const ValeursDetection& d = kVerbeImpersonnelAuSingulier;
        n->SignaleDetection(d.type, d.gravite, d.numero, &c, d.categorie, d.drapeaux, d.extra);
    }
    if (sn != 1) {
        AccordeEnNombre(s, 1, false);
        typContexte c;
        ComposeSujetImpersonnelAuSingulier(c, s);
        const ValeursDetection& d = kSujetImpersonnelAuSingulier;
        s->SignaleDetection(d.type, d.gravite, d.numero, &c, d.categorie, d.drapeaux, d.extra);
    }
}

bool AccordSujetVerbeEstFautif(SArbre* sujet, SArbre* verbe)
{
    if (sujet == nullptr || verbe == nullptr) return false;
    SArbre* n = verbe->DonneNoeudVerbal();
    if (n == nullptr) return false;
    bool manque = false;
    bool desaccord = false;
    AccordeSujetEtVerbe(sujet, nullptr, verbe, n, true, manque, false, &desaccord);
    return desaccord || manque;
}

void InstalleAccordSujetVerbeFautif()
{
    static ServicesReglesAccord services;
    static std::once_flag fait;
    std::call_once(fait, [] {
        services = DonneServicesReglesAccord();
        services.accordSujetVerbeFautif = &AccordSujetVerbeEstFautif;
    });
    InstalleServicesReglesAccord(&services);
}
