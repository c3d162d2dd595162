/*
 * Corrects and reports a verb that disagrees with its subject, with separate entry functions for
 * clause, first-person, second-person and third-person subjects and for a subject with a
 * complement. They read the number and persons of the subject and the verb, ask PeutSeConjuguer
 * whether the wanted form exists, then impose it on the verb's node and raise a detection there.
 * Persons are bits (1, 2, 4) that can be combined; number is 1 for singular, 2 for plural and 3
 * when open. When the form does not exist, the clause function reports that itself, while the
 * others mostly set manque. The complement function passes ordinary cases to the third-person one.
 */
#include "engine/rules/AccordVerbeSelonSujet.h"

#include <array>

#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsConditionsRegles.h"
#include "engine/predicates/PredicatsPartagesRegles.h"
#include "engine/predicates/TestsReglesGrammaire.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/predicates/accord/NomsQuantifies.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/rules/AccordsEtMessagesPartages.h"
#include "engine/rules/DesaccordSujetVerbe.h"
#include "engine/rules/PonderationLienSujet.h"
#include "engine/rules/donnees/AccordSujet.h"
#include "engine/rules/predicates/PredicatsCardinaux.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"
#include "settings/_Reglages.h"

// The subject pronoun test that the rules call NoyauEstPronom113Admis is
// EstPronomSujet113Admis (engine/predicates/NoeudsConditionsRegles.h).

namespace {

void Signale(SArbre* n, SArbre* s, uint8_t type, int16_t extra = 0)
{
    SignaleDesaccordSujetVerbe(n, s, type, static_cast<uint16_t>(extra));
}

// Has to be asked while n still holds its wrong form: the type comes from comparing n with (p,
// nb), so once these are imposed there is no difference left to classify.
uint8_t TypePour(SArbre* n, uint16_t p, uint16_t nb)
{
    return DonneTypeDesaccordPersonneNombre(n, p, nb);
}

// Lowers or raises the weight held by the link; without a link there is nothing to weigh and the
// agreement goes on unchanged.
void Pese(const typCadreNoeud* lien, int pourcentage)
{
    if (lien != nullptr) AppliquePourcentagePoidsDernierNoeud(nullptr, lien, pourcentage);
}

bool EstCategorieMot(SArbre* n, uint16_t categorie)
{
    // A null node or a node without a head word answers false, so callers can pass optional nodes
    // directly.
    const Mot* m = n != nullptr ? n->DonneNoyau() : nullptr;
    return m != nullptr && m->DonneCategorie() == categorie;
}

bool EstLexieNoyau(SArbre* n, uint16_t lexie)
{
    const Mot* m = n != nullptr ? n->DonneNoyau() : nullptr;
    return m != nullptr && m->EstLexie(lexie);
}

bool PronomAdmis(SArbre* s, SArbre* n)
{
    return EstPronomSujet113Admis(s, n, true);
}

// Gives MotEstAuxiliaireSimple the two-argument signature that ChercheMotPrecedent takes as its
// callback.
bool MotAuxiliaire(Mot* m, void* /*argument*/)
{
    return MotEstAuxiliaireSimple(m);
}

// Puts N in (p, nb) and reports the type the pair gives.
void ConjugueEtSignale(SArbre* s, SArbre* n, uint16_t p, uint16_t nb, int16_t extra)
{
    // Taken first, since the next two statements remove the disagreement it describes.
    const uint8_t t = TypePour(n, p, nb);
    n->ImposePersonne(static_cast<uint8_t>(p));
    AccordeEnNombre(n, static_cast<uint8_t>(nb), false);
    Signale(n, s, t, extra);
}

}  // namespace

void SignaleFormeVerbaleAbsente(SArbre* n, uint8_t extra)
{
    Mot* m = n != nullptr ? n->DonneNoyau() : nullptr;
    if (m == nullptr) return;
    std::array<char, Mot::kTailleTamponTexte> tampon{};
    // The infinitive names the verb in the message; an empty or null one falls back to the word's
    // own form, then to an empty text. The buffer must outlive forme, which may point into it.
    const char* forme = m->DonneInfinitif(tampon.data());
    if (forme == nullptr || *forme == 0) forme = m->DonneForme();
    typContexte c;
    ComposeFormeVerbaleAbsente(c, forme != nullptr ? forme : "");
    const ValeursDetection& v = kFormeVerbaleAbsente;
    n->SignaleDetection(v.type, v.gravite, v.numero, &c, v.categorie, v.drapeaux, extra);
}

// The verb goes to the third person: plural for coordinations of category 456 or 494, the
// coordination's own number for joined infinitives, singular for the rest. Here a decides the
// number while s is only the subject named in the report. There is no manque flag, so a missing
// form is reported on the spot.
void AccordeVerbeAvecSujetProposition(SArbre* a, SArbre* s, SArbre* n, uint16_t /*nombre*/, uint8_t extra)
{
    if (a == nullptr || n == nullptr) return;
    if (a->EstCoordination()) {
        const uint16_t categorie = a->DonneCategorie();
        if (categorie == 456 || categorie == 494) {
            // An open number is settled as plural, so that the subject's node matches the plural
            // asked of the verb below.
            if (a->DonneNombre() == 3) AccordeEnNombre(a, 2, false);
            if (n->PeutSeConjuguer(4, 2)) {
                ConjugueEtSignale(s, n, 4, 2, extra);
                return;
            }
            SignaleFormeVerbaleAbsente(n, extra);
            return;
        }
        if (EstCoordinationInfinitifs(a, 2)) {
            // An open number follows the verb: with the verb at 2, the coordination becomes 2 and
            // (4, 2) is asked for. The number is read again afterwards because this call may have
            // changed it.
            if (a->DonneNombreOctet() == 3) AccordeEnNombre(a, static_cast<uint8_t>(n->DonneNombre()), true);
            const uint16_t nb = a->DonneNombreOctet();
            if (n->PeutSeConjuguer(4, nb)) {
                ConjugueEtSignale(s, n, 4, nb, extra);
                return;
            }
            SignaleFormeVerbaleAbsente(n, extra);
            return;
        }
    }
    if (n->PeutSeConjuguer(4, 1)) {
        ConjugueEtSignale(s, n, 4, 1, extra);
        return;
    }
    SignaleFormeVerbaleAbsente(n, extra);
}

// Sets manque and leaves the verb untouched when it has no third person singular. On success
// manque is not reset, so the caller must initialise it.
void AccordeVerbeTroisiemeSingulier(SArbre* s, SArbre* n, bool& manque)
{
    if (n == nullptr) return;
    if (!n->PeutSeConjuguer(4, 1)) {
        manque = true;
        return;
    }
    const uint8_t t = TypePour(n, 4, 1);
    AccordeEnNombre(n, 1, false);
    n->ImposePersonne(4);
    Signale(n, s, t);
}

void AccordeVerbeSujetPremierePersonne(SArbre* s, const typCadreNoeud* lien, SArbre* a, SArbre* n, bool& manque)
{
    if (s == nullptr || a == nullptr || n == nullptr) return;
    const uint16_t na = a->DonneNombre();
    const uint16_t b = n->DonneNombre();
    const uint16_t c = n->DonnePersonnes();
    const uint16_t temps = n->DonneTemps();
    // An open number (3) is handled as plural here, since only exactly 1 counts as singular.
    if (na != 1) {
        uint8_t t = 0;
        // A third person plural future sounds like the form wanted: «nous mangeront» has tense 4,
        // person 4 and number 2, so it becomes (1, 2) with type 42 and the link's weight is not
        // touched.
        if (temps == 4 && c == 4 && b == 2) {
            if (!n->PeutSeConjuguer(1, 2)) {
                manque = true;
                return;
            }
            t = 42;
        } else {
            // A mismatch this wide makes the subject link itself doubtful, so its weight is cut to
            // 40 percent, or 75 for a coordination. This precedes the form test, so the link stays
            // reweighted even when manque is set.
            if (!EstCategorieMot(s, 128) && !PronomAdmis(s, n)) Pese(lien, s->EstCoordination() ? 75 : 40);
            if (!n->PeutSeConjuguer(1, 2)) {
                manque = true;
                return;
            }
            t = TypePour(n, 1, 2);
        }
        Signale(n, s, t);
        n->ImposePersonne(1);
        AccordeEnNombre(n, 2, false);
        return;
    }
    // The number already agrees, so only the person is imposed and the type is 62 without asking
    // TypePour.
    if (b == 1) {
        if (n->PeutSeConjuguer(1, 1)) {
            n->ImposePersonne(1);
            Signale(n, s, 62);
        } else {
            manque = true;
        }
        return;
    }
    // Number is not 1 here, so this is the future of «je mangerez», which sounds like «mangerai»:
    // type 42, with no change to the link's weight.
    if (temps == 4 && c == 2) {
        if (!n->PeutSeConjuguer(1, 1)) {
            manque = true;
            return;
        }
        Signale(n, s, 42);
        n->ImposePersonne(1);
        AccordeEnNombre(n, 1, false);
        // Only avoir changes mode as well, and only under some region settings, so the same
        // sentence can leave a different mode on the node depending on the settings.
        if (EstLexieNoyau(n, lexie::avoir) && DonneReglagesPredicats().auteur.region != 3) n->ImposeMode(4);
        return;
    }
    // This case changes the tense too, from 1 to 2, along with person and number. It does not
    // consult PeutSeConjuguer and leaves manque as it was.
    if (EstLexieNoyau(n, lexie::avoir) && temps == 1 && n->DonneModes() == 1 && c == 2) {
        n->ImposePersonne(1);
        n->ImposeTemps(2);
        AccordeEnNombre(n, 1, false);
        Signale(n, s, 42);
        return;
    }
    // A third person plural such as «je mangent» (number 2, person 4) keeps the link's full
    // weight; «je mangeons» (number 2, person 1) drops it to 40 percent unless the pronoun is
    // admitted.
    if (!(b == 2 && c == 4) && !PronomAdmis(s, n)) Pese(lien, 40);
    if (!n->PeutSeConjuguer(1, 1)) {
        manque = true;
        return;
    }
    const uint8_t t = TypePour(n, 1, 1);
    Signale(n, s, t);
    n->ImposePersonne(1);
    AccordeEnNombre(n, 1, false);
}

void AccordeVerbeSujetDeuxiemePersonne(SArbre* s, const typCadreNoeud* lien, SArbre* a, SArbre* n, bool& manque)
{
    if (s == nullptr || a == nullptr || n == nullptr) return;
    const uint16_t na = a->DonneNombreOctet();
    const uint16_t b = n->DonneNombre();
    const uint16_t c = n->DonnePersonnes();
    const uint16_t temps = n->DonneTemps();
    // These lexemes take the second person plural whatever number the node carries, so they are
    // handled before na is looked at.
    if (NoyauEstLexie365_366_1167_1168(a)) {
        if (!n->PeutSeConjuguer(2, 2)) {
            manque = true;
            return;
        }
        // Both flags are computed before anything is imposed: the mode and tense they rest on are
        // overwritten below.
        const bool conditionnel = n->DonneModes() == 4 && temps == 1;
        const bool futur = temps == 4 && c == 1;
        uint8_t t = 57;
        // Covers «vous mangerai» (tense 4, person 1) and «vous mangerais» (mode 4, tense 1), both
        // singular and close in sound to «mangerez»: type 42 and no reweighting.
        if ((futur || conditionnel) && b == 1) {
            t = 42;
        } else if (!EstCategorieMot(s, 128) && !PronomAdmis(s, n)) {
            Pese(lien, 40);
        }
        Signale(n, s, t);
        n->ImposePersonne(2);
        AccordeEnNombre(n, 2, false);
        // A conditional is turned into the future, mode 1 and tense 4. This depends on
        // conditionnel alone, so a plural conditional is converted too although its type stays 57.
        if (conditionnel) {
            n->ImposeMode(1);
            n->ImposeTemps(4);
        }
        return;
    }
    if (na == 1) {
        if (b == 1) {
            if (n->PeutSeConjuguer(2, 1)) {
                n->ImposePersonne(2);
                Signale(n, s, 62);
            } else {
                manque = true;
            }
            return;
        }
        if (!(b == 2 && c == 4) && !PronomAdmis(s, n)) Pese(lien, 40);
        if (!n->PeutSeConjuguer(2, 1)) {
            manque = true;
            return;
        }
        const uint8_t t = TypePour(n, 2, 1);
        n->ImposePersonne(2);
        AccordeEnNombre(n, 1, false);
        Signale(n, s, t);
        return;
    }
    // From here the subject is plural or open. A first person singular future, like «mangerai» for
    // «mangerez», takes type 42 and skips the reweighting below.
    if (temps == 4 && c == 1 && b == 1) {
        if (!n->PeutSeConjuguer(2, 2)) {
            manque = true;
            return;
        }
        Signale(n, s, 42);
        n->ImposePersonne(2);
        AccordeEnNombre(n, 2, false);
        return;
    }
    if (!EstCategorieMot(s, 128)) Pese(lien, s->EstCoordination() ? 75 : 40);
    if (!n->PeutSeConjuguer(2, 2)) {
        manque = true;
        return;
    }
    // Computed before the imposition, since the report here is raised only after the verb has
    // changed.
    const uint8_t t = TypePour(n, 2, 2);
    n->ImposePersonne(2);
    AccordeEnNombre(n, 2, false);
    Signale(n, s, t);
}

namespace {

// The remark on a verb left singular after an indefinite pronoun whose
// number is open (36).
void SignaleIndefiniAuSingulier(SArbre* a, SArbre* v, SArbre* n)
{
    typContexte c;
    ComposeIndefiniAuSingulier(c, a, a);
    const ValeursDetection& d = kIndefiniAuSingulier;
    // Mark 2 on v brings the gravity down to 0; a null v keeps the gravity from the table.
    const uint8_t gravite = v != nullptr && v->AMarque(2) ? 0 : d.gravite;
    n->SignaleDetection(d.type, gravite, d.numero, &c, d.categorie, d.drapeaux, d.extra);
}

// A product or company name as the subject of a singular verb: the
// singular is accepted (27, 43 or 70 by the type).
void SignaleNomDeProduit(SArbre* a, SArbre* n, uint8_t t)
{
    // Any other type raises nothing, although the caller has already made both verb and subject
    // singular.
    if (t != 55 && t != 62 && t != 57) return;
    typContexte c;
    ComposeNomDeProduitAuSingulier(c, n, a);
    const ValeursDetection& d = kNomDeProduitAuSingulier;
    const uint16_t numero = t == 55 ? 27 : (t == 62 ? 43 : 70);
    n->SignaleDetection(t, d.gravite, numero, &c, d.categorie, d.drapeaux, d.extra);
}

void SignaleActionReciproque(SArbre* a, SArbre* n, bool pronom)
{
    typContexte c;
    // The same flag must choose both the detection values and the text composed below, or the
    // number and the message would not belong together.
    const ValeursDetection& d = pronom ? kActionReciproquePronom : kActionReciproque;
    if (pronom)
        ComposeActionReciproquePronom(c, n, a);
    else
        ComposeActionReciproque(c, n, a);
    n->SignaleDetection(d.type, d.gravite, d.numero, &c, d.categorie, d.drapeaux, d.extra);
}

bool EstConstruitSur276(SArbre* a)
{
    if (a->DonneCategorie() == 276) return true;
    // A node re-categorised 374 from a product name keeps the category it
    // was built with.
    return a->DonneCategorieAnterieure() == 276;
}

}  // namespace

// Settles an open subject number first, then branches on the subject's number, the verb's number
// and the verb's persons. Penalite travels as the extra value of many reports. Discret matters
// only for a plural subject whose verb is not singular; the other branches report regardless.
void AccordeVerbeSujetTroisiemePersonne(SArbre* a, SArbre* v, SArbre* n, bool& manque, const typCadreNoeud* lien,
                                        int16_t& penalite, bool discret)
{
    if (a == nullptr || n == nullptr) return;
    // A cardinal numeral alone as the subject of a singular verb is as often
    // the word itself, named («Mille ne varie jamais.», «Vingt prend un s.»)
    // as a count of things: the verb's number is not questioned.
    if (a->DonneNbFils() == 0 && a->DonneNoyau() != nullptr && a->DonneNoyau()->DonneCategorie() == 69 &&
        n->DonneNombre() == 1)
        return;
    uint16_t na = a->DonneNombreOctet();
    const uint16_t b = n->DonneNombre();
    const uint16_t pa = a->DonnePersonnes();
    const uint16_t d = n->DonnePersonnes();
    // A mask that includes the third person is narrowed to it, but d keeps the value read on
    // entry. The tests below therefore still see an ambiguous form such as 5 (first or third).
    if ((d & 4) != 0) n->ImposePersonne(4);
    // An open subject takes the verb's number: with na 3 and b 1 it becomes singular, and the test
    // below returns if the persons match too. Only the indefinite pronoun left singular gets a
    // remark.
    if (na == 3) {
        if (EstCategorie129NombreIndetermine(a)) {
            AccordeEnNombre(a, static_cast<uint8_t>(b), true);
            if (b == 1) SignaleIndefiniAuSingulier(a, v, n);
        } else {
            AccordeEnNombre(a, static_cast<uint8_t>(b), true);
        }
        na = a->DonneNombreOctet();
        // The determiner follows the number just settled, except for quantities, amounts and the
        // other listed subjects, where its number is left alone.
        if (!EstQuantiteAvecNomQuantifie(a) && a->DonneFilsDeFonction(fonction::montant) == nullptr &&
            !EstNom45ASemantique1703AvecFils110_197_264(a) && a->DonneCategorie() != 276 &&
            !EstCoordinationSorte8DeClasse633(a)) {
            SArbre* determinant = a->DonneFilsGaucheDeFonction(fonction::determinant);
            if (determinant != nullptr) AccordeEnNombre(determinant, static_cast<uint8_t>(b), false);
        }
    }
    // Both masks must be identical, not merely overlap: a verb entering with persons 5 does not
    // match a subject at 4 and goes on to the branches below.
    if (b == na && d == pa) return;
    if (na != 1) {
        if (b != 1) {
            if (!n->PeutSeConjuguer(4, 2)) {
                manque = true;
                return;
            }
            // «Les chats mangerons» is reported as 42 even in discreet mode, while another wrong
            // person is then passed over silently. Either way discreet mode returns before the
            // verb is altered, though manque may already have been set above.
            if (n->DonneTemps() == 4 && d == 1) {
                Signale(n, a, 42);
                if (discret) return;
            } else {
                if (discret) return;
                Signale(n, a, 62);
            }
            n->ImposePersonne(4);
            AccordeEnNombre(n, 2, false);
            return;
        }
        // A plural name built on category 276 accepts the singular verb: the subject is brought
        // down to 1 instead of the verb going up to 2. The plural is tried only if no singular
        // form exists, and when both fail manque is not set.
        if (EstConstruitSur276(a)) {
            if (n->PeutSeConjuguer(4, 1)) {
                const uint8_t t = TypePour(n, 4, 1);
                n->ImposePersonne(4);
                AccordeEnNombre(n, 1, false);
                a->ImposeNombreOctet(1);
                SignaleNomDeProduit(a, n, t);
                return;
            }
            if (n->PeutSeConjuguer(4, 2)) ConjugueEtSignale(a, n, 4, 2, penalite);
            return;
        }
        if (!n->PeutSeConjuguer(4, 2)) {
            manque = true;
            return;
        }
        // A first-person future before a plural subject («Les chats
        // mangerai») is reported as a future of the wrong person, as the
        // plural one is above («Les chats mangerons»).
        const uint8_t t = n->DonneTemps() == 4 && d == 1 ? 42 : (d & 4) != 0 ? 55 : 57;
        n->ImposePersonne(4);
        AccordeEnNombre(n, 2, false);
        Signale(n, a, t, penalite);
        return;
    }
    if (b != 1 && d == 4) {
        // This lexeme accepts the plural verb: the subject is made plural and nothing is reported.
        if (EstLexieNoyau(a, 865) && a->DonneNombre() == 1) {
            a->ImposeNombreOctet(2);
            return;
        }
        bool pronom = false;
        const bool determinantUn = DeterminantUnAvecFils232Lexie277(a);
        if (!determinantUn) pronom = EstUnAvecFils232Lexie277(a);
        // The ordinary case: «Le chat mangent» has na 1, b 2 and d 4, so only the number is
        // changed and the type is 55.
        if (!determinantUn && !pronom) {
            if (n->PeutSeConjuguer(4, 1)) {
                AccordeEnNombre(n, 1, false);
                Signale(n, a, 55, penalite);
            } else {
                manque = true;
            }
            return;
        }
        // Without a third-person pronoun among its left children, the verb goes to the singular.
        // With one, the plural may express a reciprocal action, so the verb is kept and only a
        // remark is raised.
        if (!n->UnFilsGaucheSatisfait(&EstPronom108TroisiemePersonne)) {
            if (n->PeutSeConjuguer(4, 1)) {
                AccordeEnNombre(n, 1, false);
                SignaleSingulierMalgrePluriel(n, a, pronom, 55);
            }
            return;
        }
        SignaleActionReciproque(a, n, pronom);
        return;
    }
    if (b != 1) {
        // Here the person differs as well, as in «le chat mangez», so the link drops to 20
        // percent. A future, or a complement introduced by lexeme 642, explains the mismatch well
        // enough to keep the weight.
        if (n->DonneTemps() != 4 && !ChercheComplementIntroduitParLexie642(a, nullptr)) Pese(lien, 20);
        if (n->PeutSeConjuguer(4, 1)) {
            ConjugueEtSignale(a, n, 4, 1, penalite);
        } else {
            manque = true;
        }
        return;
    }
    if (!n->PeutSeConjuguer(4, 1)) {
        manque = true;
        return;
    }
    // After an auxiliary, a form like «mis» may be a participle instead of this tense. The penalty
    // must be added before the report, which carries it as its extra value.
    if (EstLexieNoyau(n, lexie::mettre) && n->DonneModes() == 1 && n->DonneTemps() == 8 &&
        (n->DonnePersonnes() & 1) != 0 && n->ChercheMotPrecedent(&MotAuxiliaire, nullptr) != nullptr)
        AjoutePenalite(penalite, 10);
    n->ImposePersonne(4);
    Signale(n, a, 62, penalite);
}

void AccordeVerbeSujetAvecComplement(SArbre* s, SArbre* a, SArbre* c, SArbre* v, SArbre* n, bool& manque,
                                     const typCadreNoeud* lien, int16_t& penalite, bool discret, bool /*force*/)
{
    if (s == nullptr || c == nullptr || n == nullptr) return;
    const uint16_t nb = n->DonneNombre();
    const uint16_t p = n->DonnePersonnes();
    // True when the verb follows the complement instead of the subject: «chacun de nous mangeons»
    // (number 2, person 1), or «chacun de vous» with «mangez» or with the future «mangerai», which
    // sounds like «mangerez».
    const bool parComplement =
        (EstLexieNoyau(c, lexie::nousTonique) && nb == 2 && p == 1) ||
        (EstLexieNoyau(c, lexie::vousTonique) && ((nb == 2 && p == 2) || (nb == 1 && p == 1 && n->DonneTemps() == 4)));
    if (!parComplement) {
        AccordeVerbeSujetTroisiemePersonne(a, v, n, manque, lien, penalite, discret);
        return;
    }
    // The complement is fixed as plural before the form test, so it stays plural even when manque
    // is set.
    c->ImposeNombreOctet(2);
    const uint16_t ps = s->DonnePersonnes();
    const uint16_t ns = s->DonneNombre();
    // The target is the person and number of s, not a fixed third person singular.
    if (!n->PeutSeConjuguer(ps, ns)) {
        manque = true;
        return;
    }
    n->ImposePersonne(static_cast<uint8_t>(ps));
    AccordeEnNombre(n, static_cast<uint8_t>(ns), false);
    typContexte contexte;
    // Lexeme 765 as subject has its own message; the flag selects the values and the text
    // together.
    const bool observe = EstLexieNoyau(s, 765);
    const ValeursDetection& d = observe ? kAccordAvecComplementObserve : kAccordAvecSujetEtNonComplement;
    if (observe)
        ComposeAccordAvecComplementObserve(contexte, c, s);
    else
        ComposeAccordAvecSujetEtNonComplement(contexte, s, n, c);
    n->SignaleDetection(d.type, d.gravite, d.numero, &contexte, d.categorie, d.drapeaux, d.extra);
}
