#include "engine/rules/predicates/AccordSujetVerbe.h"

#include "engine/parse/Analyseur.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsConditionsRegles.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/FormesMemeEcriture.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/rules/predicates/FilsParFonction.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/PredicatsPaires.h"
#include "engine/rules/predicates/TestsMotsRappels.h"
#include "engine/rules/predicates/VerbesFinis.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "settings/_Reglages.h"

// The operations under their names here: SArbre::DonneTempsRelatif is
// SArbre::DonneTemps, SArbre::DonneNombreForme is SArbre::DonneNombreOctet,
// SArbre::PremierFilsSatisfait is SArbre::DonneFilsSatisfaisant,
// SArbre::DonneFilsInitialSatisfaisant is SArbre::DonneFilsGaucheSatisfaisant,
// SArbre::BordDroitSatisfait (a test with the other node) is
// SArbre::BordDroitSatisfaitAvec,
// SArbre::SansFils and SansFilsDroits are SArbre::SansFilsSignificatif and
// SansFilsDroit, SArbre::MarquesCompatibles is
// SArbre::EstCompatibleAvecMarques, SArbre::EstCoordinationDeType8 is
// SArbre::EstCoordinationDeSorte8; Mot::ADrapeauLexieVerbe is
// Mot::EstVerbeLexieA, Mot::EstEnumere529 and 530 are Mot::ANiveau1A4 and
// ANiveau1A5, Mot::MotSourceATrait105a112Ou58 is
// Mot::MotAssocieATrait105A112Ou58, Mot::AAutreLectureDeCategorie is
// Mot::ExisteAutreLectureDeCategorie; the analyser's sentence flags are
// Analyseur::DonneDrapeauPhrase.

using lectures_noeud::SurMot;
using namespace outils_noeud;

namespace {

// The masks of a verbal node.
struct MasquesVerbe {
    uint16_t modes, temps, personnes, nombre;
    bool marque;  // the verb lexeme's flag (Mot::EstVerbeLexieA)
};

MasquesVerbe Masques(SArbre* verbe)
{
    return {verbe->DonneModes(), verbe->DonneTemps(), verbe->DonnePersonnes(), verbe->DonneNombre(),
            verbe->DonneNoyau()->EstVerbeLexieA()};
}

// The present-tense person check of a verb against its subject, with the
// verb's masks and the subject's persons and number as the caller reads
// them.
bool PersonneAuPresentAdmise(SArbre* verbe, SArbre* sujet, const MasquesVerbe& v, uint16_t sp, uint16_t sn)
{
    return VerifiePersonneAuPresent(verbe, sujet, v.modes, v.temps, v.nombre, v.personnes, sn, sp);
}

// A noun on the verb's right edge that agrees with the subject after it.
bool NomAccordeAvecSujet(SArbre* noeud, ValeurArbre sujet)
{
    return EstNomAccordeAvecAutre(noeud, reinterpret_cast<SArbre*>(sujet));
}

bool EstLexie366Ou1168OuLexie1123Ou1124(SArbre* noeud)
{
    return EstLexie366Ou1168(noeud) || NoyauEstLexie1123Ou1124(noeud);
}

// The first test of the subject pronouns of category 113: admitted, unless
// a re-attachment pass of side 1 or 2 runs.
bool PronomSujet113AdmisHorsRattachement(SArbre* sujet, SArbre* verbe)
{
    const uint8_t mode = ModeRattachement();
    return EstPronomSujet113Admis(sujet, verbe, false) && mode != 1 && mode != 2;
}

bool SingulierOuToleree(SArbre* verbe, SArbre* sujet, uint16_t personnesSujet)
{
    return (personnesSujet & 4) != 0 || SujetSingulierPossible(sujet) || AccordSujetSingulierTolere(verbe, sujet);
}

bool SingulierOuTroisieme(SArbre* sujet, uint16_t personnesSujet)
{
    return (personnesSujet & 4) != 0 || SujetSingulierPossible(sujet);
}

// Steps 14 and on of VerifieAccordSujetVerbe: the moods and tenses of a verb
// lexeme that is not marked, the subject pronouns of category 113, then by
// the verb's person and number.
bool AccordSelonFormes(SArbre* verbe, SArbre* sujet, const MasquesVerbe& v, uint16_t sp, uint16_t sn, bool l1167)
{
    if (!v.marque) {
        if (v.modes == 1 && v.temps == 1) {
            if (v.nombre != 1) return false;
            return SingulierOuTroisieme(sujet, sp);
        }
        if (((v.modes == 1 && v.temps == 16) || (v.modes == 2 && v.temps == 2)) && v.nombre == 1)
            return SingulierOuTroisieme(sujet, sp);
    }
    if (PronomSujet113AdmisHorsRattachement(sujet, verbe)) return true;
    const bool lexie883 = EstLexie(sujet, lexie::nousMeme);
    if (v.nombre == 1) {
        if ((v.personnes & 1) != 0) {
            if (v.temps == 4) {
                if (NoyauEstLexie365_366_1167_1168(sujet) || l1167) return true;
                if (sn != 1) return false;
                return !lexie883;
            }
            if (v.modes == 1 && v.temps == 16 && v.marque) return SujetSingulierPossibleSelonRegion(sujet);
            return SingulierOuToleree(verbe, sujet, sp);
        }
        if ((v.personnes & 2) != 0) {
            if (v.temps == 4 || (v.modes == 1 && v.temps == 16)) {
                if (sn == 1 && sp == 1) return !lexie883;
                return sp == 4;
            }
            return SingulierOuTroisieme(sujet, sp);
        }
        if (v.personnes != 4) return false;
        return SingulierOuToleree(verbe, sujet, sp);
    }
    if (v.nombre == 2) {
        if (v.personnes == 1) {
            if (v.temps != 4 || (sp & 4) == 0) return false;
            return !NoyauEstLexie252Ou212(sujet);
        }
        if (v.personnes == 2) return v.temps == 4 && sp == 1 && sn == 1 && !lexie883;
        if (v.personnes == 4) {
            if (v.temps == 4) {
                if (sp != 1) return false;
                if (sn == 2) return true;
                return lexie883;
            }
            if (v.modes == 1 && v.temps == 16) return false;
            if (v.modes == 1 && v.temps == 2) return SujetSingulierPossibleSelonRegion(sujet);
            return SujetSingulierPossible(sujet);
        }
    }
    return false;
}

// A word after which a clause starts with its subject: a comma, or a
// subordinating conjunction that a subject follows («si», «lorsque»,
// «quand», «puisque»; not «que» nor «comme», after which a verb may come
// before its own subject: «ce que vous a dit Paul»).
bool MotOuvreProposition(Mot* mot, void* /*argument*/)
{
    return mot != nullptr && (mot->EstForme(",") || mot->EstForme("si") || mot->EstForme("lorsque") ||
                              mot->EstForme("lorsqu’") || mot->EstForme("lorsqu'") || mot->EstForme("quand") ||
                              mot->EstForme("puisque") || mot->EstForme("puisqu’") || mot->EstForme("puisqu'"));
}

bool MotEstQue(Mot* mot, void* /*argument*/)
{
    return mot != nullptr && !mot->ANiveau1A5() && (mot->EstForme("que") || mot->EstForme("qu'"));
}

// A point, a comma, a colon, «et» or «ou»: the end of a clause.
bool MotFinitProposition(Mot* mot, void* /*argument*/)
{
    if (mot == nullptr || mot->ANiveau1A5()) return false;
    const uint16_t c = mot->DonneCategorie();
    return c == 180 || c == 184 || c == 185 || c == 157 || c == 164;
}

bool MotNeFinitPasProposition(Mot* mot, void* argument)
{
    return mot != nullptr && !mot->ANiveau1A5() && !MotFinitProposition(mot, argument);
}

bool MotEstEtreOuAvoir(Mot* mot, void* /*argument*/)
{
    return mot != nullptr && (mot->EstLexie(lexie::etre) || mot->EstLexie(lexie::avoir));
}

bool MotEstPreposition(Mot* mot, void* /*argument*/)
{
    return mot != nullptr && mot->DonneCategorie() == 4;
}

// «être» right before a preposition («Si vous est sur une console»): no
// participle nor attribute follows that would let the subject come after
// the verb, so the pronoun before it is its subject.
bool EtreDevantPreposition(const Mot* motVerbe)
{
    return motVerbe->EstLexie(lexie::etre) && motVerbe->ChercheMotSuivant(&MotEstPreposition, nullptr) != nullptr;
}

// A past participle of a verb that is transitive direct and never
// intransitive («installé», «compilé», «supprimé»): «vous» before «avoir»
// and it is no indirect object whose subject would follow, as with «plu» or
// «échappé» («Si vous a plu ce livre»).
bool MotEstParticipeTransitifDirect(Mot* mot, void* /*argument*/)
{
    return mot != nullptr && (MotEstParticipePasse208(mot) || MotEstParticipePasse205(mot)) && mot->ATrait(2681) &&
           !mot->ATrait(2684);
}

// The participle, or an adverb and the participle («a déjà installé»).
bool MotEstParticipeTransitifDirectOuAdverbeAvant(Mot* mot, void* argument)
{
    if (MotEstParticipeTransitifDirect(mot, argument)) return true;
    return mot != nullptr && mot->DonneCategorie() == 35 &&
           mot->ChercheMotSuivant(&MotEstParticipeTransitifDirect, nullptr) != nullptr;
}

// «avoir» right before such a participle: the pronoun before it is the
// subject of the compound form («Si vous a déjà installé ces paquets»).
bool AvoirDevantParticipeTransitif(const Mot* motVerbe)
{
    return motVerbe->EstLexie(lexie::avoir) &&
           motVerbe->ChercheMotSuivant(&MotEstParticipeTransitifDirectOuAdverbeAvant, nullptr) != nullptr;
}

// «avoir» right before a determiner, the verb of possession and its object
// («Si vous a des questions»): no participle follows that would let its
// subject come after it, so the pronoun before it is its subject.
bool AvoirDevantDeterminant(const Mot* motVerbe)
{
    return motVerbe->EstLexie(lexie::avoir) &&
           motVerbe->ChercheMotSuivant([](Mot* m, void*) { return !m->ANiveau1A5() && MotEstDeterminant(m); },
                                       nullptr) != nullptr &&
           motVerbe->ChercheMotSuivant(
               [](Mot* m, void*) { return MotEstParticipePasse208(m) || MotEstParticipePasse205(m); }, nullptr) ==
               nullptr;
}

// The pronoun opens the sentence, or opens a clause right before its verb:
// after a comma or a conjunction of MotOuvreProposition, the verb its next
// word. Before «être» or «avoir» the pronoun stays refused there, but for
// «être» before a preposition (EtreDevantPreposition), «avoir» before a
// transitive participle or a determiner: a passive
// or a verb of «être» may have its subject after it («Lorsque vous a été
// remis le colis», «Si vous est arrivé un malheur», «Si vous a plu ce
// livre»), and after a comma an incise may follow («…, nous a dit Paul,
// …»).
bool PronomSujetEnTeteDeProposition(SArbre* sujet, const Mot* motVerbe)
{
    if (sujet->DonneDebut() == 0) return true;
    if (motVerbe->DonneDebut() != sujet->DonneFin()) return false;
    if (sujet->ChercheMotSuivant(&MotEstEtreOuAvoir, nullptr) != nullptr && !EtreDevantPreposition(motVerbe) &&
        !AvoirDevantParticipeTransitif(motVerbe) && !AvoirDevantDeterminant(motVerbe))
        return false;
    if (sujet->ChercheMotPrecedent(&MotOuvreProposition, nullptr) != nullptr) return true;
    // After «que» the verb may have its subject after it («ce que vous a
    // dit Paul»), not a verb that ends the clause («ce que vous fait,»).
    return SujetApresQueDeVerbeFinissantProposition(sujet, motVerbe);
}

}  // namespace

uint8_t ModeRattachement()
{
    return 0;
}

bool VerifieAccordSujetVerbe(SArbre* cote, SArbre* sujet)
{
    if (Noyau(cote) == nullptr || Noyau(sujet) == nullptr) return false;
    SArbre* verbe = cote->DonneNoeudVerbal();
    if (Noyau(verbe) == nullptr) return false;
    const MasquesVerbe v = Masques(verbe);
    const Mot* motVerbe = verbe->DonneNoyau();
    const Mot* motSujet = sujet->DonneNoyau();
    uint16_t sp = sujet->DonnePersonnes();
    uint16_t sn = sujet->DonneNombre();
    const bool coordination = sujet->EstCoordination();
    // 1-2. Subjects that count as plural, or as third person.
    if ((motSujet->EstLexie(lexie::vousMeme) || motSujet->EstLexie(lexie::nousMeme) ||
         (coordination && !sujet->EstCoordinationDeSorte8())) &&
        sn == 1)
        sn = 2;
    if (sujet->DonneCategorie() == 286) sp = 4;
    // A cardinal standing for its noun («Un suffit», «Trois dorment») is the
    // subject of a verb of the third person only: the tolerance of a second
    // person for the third («il manges») does not stretch to it, where the
    // cardinal is the determiner of a noun the verb's form also is («Un
    // paramètres spéciaux sont…», «Il existe un modules…»).
    if (const uint16_t c = sujet->DonneCategorie(); (c == 69 || c == 70 || c == 71) && (v.personnes & 4) == 0)
        return false;
    // 3. The second person plural of a marked verb of degree 1 to 5.
    if (motVerbe->ANiveau1A5() && v.personnes == 2 && v.nombre == 2 && v.marque &&
        !NoyauEstLexie365_366_1167_1168(sujet)) {
        const Coordonnant* c = coordination ? static_cast<Coordonnant*>(sujet) : nullptr;
        if (c == nullptr || !c->UnCoordonneSatisfait(&EstLexie366Ou1168OuLexie1123Ou1124)) return false;
    }
    // 4. A coordinated subject.
    if (coordination) {
        if (!SArbre::Precede(cote, sujet)) return true;
        if ((sp & v.personnes) != 0 && ((v.nombre & 2) != 0 || sujet->EstCoordinationDeSorte8())) return true;
        if (((sp & 4) == 0 || (v.personnes & 4) == 0) && (v.nombre != 1 || sn != 1)) return false;
        if (EstPrecedeDeVirgule(cote) && NoyauATraitParmi1272_1277_1278_1279_2057(cote)) return true;
        PondereCandidat(85, true);
        return true;
    }
    // 5-7.
    if (sujet->DonneCategorie() == 127 && ((v.nombre & 1) == 0 || (v.personnes & 4) == 0)) PondereCandidat(75, true);
    if (VerifieAccordPersonnesNombres(verbe, sujet, static_cast<uint8_t>(sp), static_cast<uint8_t>(sn),
                                      motSujet->EstLexie(lexie::nousMeme), NoyauEstLexie365_366_1167_1168(sujet)))
        return true;
    if (EstLexie954PasseSimpleSingulier(verbe)) return false;
    // 8. A plural verb before its subject, after a child of lexeme 249.
    if (SArbre::Precede(cote, sujet) && !motSujet->EstCategorie(113) && v.nombre == 2 &&
        cote->DonneFilsSatisfaisant(&NoyauEstLexie249) != nullptr)
        PondereVerbeFuturTroisiemePersonne(verbe, cote, static_cast<uint8_t>(sp), static_cast<uint8_t>(sn),
                                           motSujet->DonneCategorie(), true);
    // 9-10.
    if ((v.personnes & 4) != 0 && (sp & 4) != 0) {
        if (motVerbe->EstLexie(lexie::avoir) && v.modes == 1 && v.temps == 1 && v.nombre == 2)
            return !NoyauEstLexie252Ou212(sujet);
        return true;
    }
    if (ConfusionFuturPremierePersonne(v.personnes, sp, v.nombre, sn, v.temps, v.modes) &&
        !motSujet->EstCategorie(128) && !motSujet->EstCategorie(127))
        return true;
    // 11-12. The complement pronouns 882 and 1167 of the subject.
    bool l882 = false, l1167 = false;
    SArbre* complement = nullptr;
    if (ChercheComplementPronomIntroduit(sujet, &complement) && Noyau(complement) != nullptr) {
        l882 = complement->DonneNoyau()->EstLexie(lexie::nousTonique);
        l1167 = !l882 && complement->DonneNoyau()->EstLexie(lexie::vousTonique);
    }
    if (v.nombre == 2 && ((v.personnes == 1 && l882) || (v.personnes == 2 && l1167))) return true;
    const auto selonLexie = [&]() -> bool {
        // 13. By the verb's lexeme.
        if (motVerbe->EstLexie(lexie::avoir)) {
            if (v.modes == 1 && v.temps == 1) {
                if ((v.personnes & 1) != 0 && v.nombre == 1) return SujetSingulierPossible(sujet);
                if (v.nombre == 2) {
                    if (v.personnes != 2) return false;
                    if (!(sn == 1 && sp == 1)) {
                        if (sp != 4) return false;
                        if (sujet->DonneCategorie() != 113) PondereCandidat(50, true);
                    }
                    return cote->DonneFilsGaucheSatisfaisant(&NoyauEstLexie365) != nullptr;
                }
                if (v.nombre != 1 || v.personnes == 1) return false;
                if ((sp & 4) != 0) return true;
                if (sp == 2) return sn == 1;
                if (!(sn == 1 && sp == 1)) return false;
                if (cote->DonneNoyau()->ANiveau1A4()) return false;
                return PronomSujet113AdmisHorsRattachement(sujet, verbe);
            }
        } else if (motVerbe->EstLexie(lexie::etre) && v.modes == 1) {
            if (v.temps == 1) {
                if (v.nombre != 1 || v.personnes == 1) return false;
                return (sp & 4) != 0 || (sp == 2 && sn == 1);
            }
            if (v.temps == 16 && v.nombre == 2 && v.personnes == 1) return !motSujet->EstLexie365_1167_366();
        } else if (motVerbe->EstLexie(lexie::aller)) {
            if (!PersonneAuPresentAdmise(verbe, sujet, v, sp, sn)) return false;
        }
        return AccordSelonFormes(verbe, sujet, v, sp, sn, l1167);
    };
    if (selonLexie()) return true;
    // A subject pronoun that opens the sentence or a clause right before a
    // verb of the present that refuses its person or number by the verb's
    // own forms («Vous peut», «Si vous veut», «…, vous doit vérifier»)
    // is its subject all the same, as before a verb of another tense: the
    // agreement rules put the verb in the pronoun's person and report it.
    // Elsewhere such a pronoun may be the object of a verb whose subject
    // stands before it («Qui vous a dit cela ?») or after it, and stays
    // refused (PronomSujetEnTeteDeProposition).
    return v.modes == 1 && v.temps == 1 && PronomSujetEnTeteDeProposition(sujet, motVerbe) &&
           PronomSujet113AdmisHorsRattachement(sujet, verbe);
}

bool VerifieAccordPersonnesNombres(SArbre* verbe, SArbre* sujet, uint8_t personnesSujet, uint8_t nombreSujet,
                                   bool lexie883, bool multiple)
{
    if (Noyau(verbe) == nullptr || Noyau(sujet) == nullptr) return false;
    const MasquesVerbe v = Masques(verbe);
    if ((v.personnes & personnesSujet) != 0 && (v.nombre & nombreSujet) != 0 &&
        (!(lexie883 || multiple) || (v.nombre & 2) != 0)) {
        if (!ConfusionFuturPremierePersonne(v.personnes, personnesSujet, v.nombre, nombreSujet, v.temps, v.modes)) {
            if (EstLexie(verbe, lexie::aller) && !PersonneAuPresentAdmise(verbe, sujet, v, personnesSujet, nombreSujet))
                return false;
            if (EstLexie(verbe, lexie::avoir) && v.modes == 1 && v.temps == 1 && v.nombre == 2 && v.personnes == 4)
                return !NoyauEstLexie252Ou212(sujet);
            return true;
        }
    }
    if (lexie883 && nombreSujet == 1 && v.personnes == 1) return v.nombre == 2;
    return false;
}

bool PondereVerbeFuturTroisiemePersonne(SArbre* verbe, SArbre* cote, uint8_t /*personnesSujet*/, uint8_t nombreSujet,
                                        uint16_t categorieSujet, bool appliquer)
{
    if (Noyau(verbe) == nullptr || Noyau(cote) == nullptr) return false;
    const MasquesVerbe v = Masques(verbe);
    const bool cas = v.personnes == 4 && v.temps == 4 &&
                     (nombreSujet == 1 || ((nombreSujet & 1) != 0 && categorieSujet == 68)) &&
                     !EstLexie(verbe, lexie::avoir) && !EstLexie(verbe, lexie::etre);
    if (!cas) return false;
    if (!appliquer) return true;
    PondereCandidat(categorieSujet == 45 ? 90 : 70, true);
    if (EstLexie(cote->DonneFilsGaucheDeFonction(165), lexie::nousClitique)) PondereCandidat(75, true);
    return false;
}

bool SujetSingulierPossible(SArbre* sujet)
{
    return Noyau(sujet) != nullptr && (sujet->DonneNombre() & 1) != 0 && !NoyauEstLexie365_366_1167_1168(sujet) &&
           !EstLexie(sujet, lexie::nousMeme);
}

bool SujetSingulierPossibleSelonRegion(SArbre* sujet)
{
    const Mot* m = Noyau(sujet);
    if (m == nullptr || (sujet->DonneNombre() & 1) == 0) return false;
    const bool region2 = DonneReglagesPredicats().auteur.region == 2;
    if ((m->EstLexie365_1167_366() || m->EstLexie(lexie::vousMeme)) && !region2) return false;
    return !m->EstLexie249_882_250() && !m->EstLexie(lexie::nousMeme);
}

bool AccordSujetSingulierTolere(SArbre* verbe, SArbre* sujet)
{
    if (Noyau(verbe) == nullptr || !SujetSingulierPossibleSelonRegion(sujet)) return false;
    const MasquesVerbe v = Masques(verbe);
    if (v.nombre != 1) return false;
    if ((v.modes == 1 && v.temps == 2) || (v.modes == 4 && v.temps == 1)) return true;
    if (v.marque && (v.temps == 16 || v.temps == 4)) return v.personnes == 1;
    return false;
}

bool NoyauEstLexie250Ou366OuPersonne4(SArbre* noeud, SArbre* autre)
{
    if (Noyau(noeud) == nullptr || autre == nullptr) return false;
    if (EstLexie(noeud, lexie::nousSujet) || EstLexie(noeud, lexie::vousSujet)) return true;
    if (noeud->DonnePersonnes() != 4) return false;
    if (noeud->DonneNombre() == 1) return autre->DonneNombre() == 2;
    return true;
}

bool SujetCompatibleAvecApostrophe(SArbre* sujet, SArbre* verbe)
{
    const Mot* m = Noyau(sujet);
    if (m == nullptr || verbe == nullptr) return false;
    if (m->EstCategorie(113)) return NoyauEstLexie250Ou366OuPersonne4(sujet, verbe);
    const uint16_t categorieMot = m->DonneCategorie();
    if (categorieMot >= 108 && categorieMot <= 150) {
        if (!sujet->EstCoordination()) {
            if (sujet->DonneNombre() == 1 && !sujet->EstNombreVariable()) return false;
            if (m->EstCategorie(133) || m->EstCategorie(129)) PondereCandidat(50, true);
        }
        return true;
    }
    if (sujet->EstCoordination()) return true;
    const uint16_t categorie = sujet->DonneCategorie();
    if (categorie == 469 || (sujet->EstVerbe() && sujet->DonneModes() == 16) || m->EstCategorie(68) ||
        categorie == 456 || categorie == 494)
        return false;
    if (categorie == 511) return PeutEtrePluriel(sujet);
    return true;
}

bool SujetPronom113CompatibleAvecApostrophe(SArbre* sujet, SArbre* verbe)
{
    if (Noyau(sujet) == nullptr || verbe == nullptr) return false;
    if (EstCategorie(sujet, 113)) return NoyauEstLexie250Ou366OuPersonne4(sujet, verbe);
    PondereCandidat(25, true);
    return true;
}

bool AccordImperatifAvecPronom(SArbre* cote, SArbre* pronom, bool ajouter)
{
    const Mot* p = Noyau(pronom);
    if (Noyau(cote) == nullptr || p == nullptr) return false;
    SArbre* verbe = cote->DonneNoeudVerbal();
    if (Noyau(verbe) == nullptr) return false;
    const MasquesVerbe v = Masques(verbe);
    const uint16_t pp = pronom->DonnePersonnes();
    const uint16_t pn = pronom->DonneNombre();
    const bool p883 = p->EstLexie(lexie::nousMeme), p1168 = p->EstLexie(lexie::vousMeme);
    if ((v.modes & 8) == 0 || (pp & 4) != 0 || ((pp & 1) != 0 && pn == 1 && !p883)) return false;
    if ((v.personnes & pp) == 0) return false;
    if (v.nombre != pn || ((p883 || p1168) && pn != 2)) {
        const bool pluriel1167 = (v.nombre & pn) != 0 && p->EstLexie(lexie::vousTonique) && v.nombre == 2;
        if (!pluriel1167 && ((!p883 && !p1168) || v.nombre != 2)) return false;
    }
    if ((p->EstLexie(1123) || p->EstLexie(lexie::nousTonique) || p->EstLexie(lexie::vousTonique)) &&
        pronom->SansFilsSignificatif(false) && (p->EstMarque315() || pronom->DonneDebut() == cote->DonneFinNoyau()))
        return false;
    return ajouter ? AjouteMarqueSiCompatible(32, cote) : cote->EstCompatibleAvecMarques(32);
}

bool AccordVerbeAvecSujetOuComplement(SArbre* verbe, SArbre* autre, bool applique)
{
    Mot* m = Noyau(verbe);
    const Mot* o = Noyau(autre);
    if (m == nullptr || o == nullptr) return false;
    if (SArbre* sujet = verbe->DonneFilsDeFonction(fonction::sujet))
        return AccordSujetAvecAutre(sujet, autre, applique, false);
    const uint16_t modes = verbe->DonneModes();
    if ((modes & 8) != 0) return AccordImperatifAvecPronom(verbe, autre, applique);
    if (m->EstCategorie(205)) return true;
    if (modes != 16 && modes != 32) {
        if (o->EstCategorie(112))
            AjouteMarquesSecondaires(0x1000000, verbe);
        else
            PondereCandidat(50, applique);
        if ((verbe->DonnePersonnes() & 4) == 0) return false;
        return (autre->DonnePersonnes() & 4) != 0;
    }
    const bool ouvreAvantPronom = modes == 16 && m->EstVerbeLexieA() && EstEnDebutOuPrecedeDeFrontiere(verbe, true) &&
                                  autre->DonneCategorie() == 109 &&
                                  (o->ExisteAutreLectureDeCategorie(108) || o->ExisteAutreLectureDeCategorie(149)) &&
                                  SansMarques18F00000(autre) && verbe->EstImmediatementAvant(autre);
    PondereCandidat(ouvreAvantPronom ? 50 : 85, applique);
    return true;
}

bool VerifieSujetInverse(SArbre* verbe, SArbre* sujet, bool applique)
{
    const Mot* s = Noyau(sujet);
    if (Noyau(verbe) == nullptr || s == nullptr) return false;
    // 1.
    if (!EstNoeud407Pronom112Introduit(sujet) || s->EstMarque315()) return false;
    if (sujet->DonneCategorie() == 407 && EstLexie616FinalAvantClasse636(verbe, sujet)) return false;
    // 2. A subject the verb already has.
    if (SArbre* t = verbe->DonneFilsDeFonction(fonction::sujet); t != nullptr && Noyau(t) != nullptr) {
        if (NoyauEstLexie252Ou212(t) && !PeutEtrePluriel(sujet)) {
            PondereCandidat(50, true);
        } else {
            const bool pluriels =
                PeutEtrePluriel(t) && PeutEtrePluriel(sujet) && !(t->DonneCategorie() == 68 && t->DonneNombre() != 2);
            if (!pluriels && !(PeutEtreSingulier(t) && PeutEtreSingulier(sujet))) PondereCandidat(50, true);
            if (EstLexie110AvecSujetLexie200(verbe, t, false, false, false)) {
                if (sujet->DonneGenre() == 2) return false;
                PondereCandidat(60, true);
            }
        }
    }
    // 3-4.
    if (!VerifieVerbeFini(verbe, sujet) || !AccordVerbeAvecSujetOuComplement(verbe, sujet, applique)) return false;
    if (!SansMarques18F00000(sujet)) return true;
    // 5. A pronoun of category 112.
    const uint16_t categorie = sujet->DonneCategorie();
    if (categorie == 112) {
        if (sujet->DonnePersonnes() != 4) return true;
        if (verbe->BordDroitSatisfaitAvec(&NomAccordeAvecSujet, reinterpret_cast<ValeurArbre>(sujet)))
            PondereCandidat(85, true);
        return true;
    }
    if (categorie != 109) return true;
    // 6. A neutral pronoun of category 109.
    if (sujet->SansFilsSignificatif(false) && !verbe->SansFilsDroit(false)) PondereCandidat(90, true);
    if (!NoyauAAutreLecture113Ou149Ou108(sujet)) return true;
    const bool contigu = verbe->DonneFin() == sujet->DonneDebut();
    if (SujetLexie250Ou366AvecPronom882Ou1167(verbe, sujet) && EstLexie(verbe, lexie::etre) && contigu) {
        SArbre* avant = verbe->DonneFilsGaucheDeFonction(fonction::sujet);
        if (avant != nullptr && avant->DonneFin() == verbe->DonneDebutNoyau() &&
            sujet->ChercheMotProcheSuivant(&SurMot<&MotEstParticipe205Ou207SansEtat>, nullptr, 3, false) != nullptr)
            return false;
    }
    if (sujet->ChercheMotSuivant(&SurMot<&MotEstPronomPersonnel146OuVerbe>, nullptr) != nullptr)
        PondereCandidat(50, true);
    SArbre* relative = sujet->DonneFilsDroitDeFonction(248);
    if (!((verbe->DonneModes() & 8) != 0 && contigu && relative != nullptr && relative->DonneCategorie() == 489))
        return true;
    PondereCandidat(85, true);
    if ((verbe->ACooccurrence(2481, 1, 2, false, false) &&
         verbe->DonneFilsDeFonction(fonction::objetDirect) == nullptr) ||
        (verbe->ACooccurrence(2481, 4, 2, false, false) && verbe->DonneFilsDeFonction(78) == nullptr))
        PondereCandidat(75, true);
    return true;
}

bool AccordPersonnesAvecPronom(SArbre* verbe, SArbre* pronom, bool applique)
{
    const Mot* p = Noyau(pronom);
    if (Noyau(verbe) == nullptr || p == nullptr) return false;
    const uint16_t pp = pronom->DonnePersonnes();
    const uint16_t pn = pronom->DonneNombre();
    if (pp == 1 && pn == 1 && !p->EstLexie(lexie::nousMeme))
        return verbe->ChercheMotSuivant(&SurMot<&MotEstLexie202>, nullptr) != nullptr;
    if (pp != 1 && pp != 2) {
        const uint16_t modes = verbe->DonneModes();
        if (modes == 32 || modes == 16) return false;
        AjouteMarquesSecondaires(0x800, verbe);
        return AjouteMarqueSiCompatible(64, verbe);
    }
    if (pp == 1 && verbe->ChercheMotSuivant(&SurMot<&MotEstLexie250Ou252>, nullptr) != nullptr) return true;
    if (pp == 2 && pn == 1 && verbe->ChercheMotSuivant(&SurMot<&MotEstLexie79>, nullptr) != nullptr) return true;
    if (p->EstLexie(lexie::vousTonique) && verbe->ChercheMotSuivant(&SurMot<&MotEstLexie366>, nullptr) != nullptr)
        return true;
    return AccordImperatifAvecPronom(verbe, pronom, applique);
}

bool VerifieAccordAvecPronomSujet(SArbre* verbe, SArbre* pronom, bool applique)
{
    const Mot* p = Noyau(pronom);
    if (Noyau(verbe) == nullptr || p == nullptr) return false;
    if (pronom->DonneFilsGaucheDeFonction(259) != nullptr) return false;
    if (SansMarques18F00000(pronom) && (verbe->DonneMarques() & 0x2000000000ULL) == 0) {
        const Analyseur* analyseur = DonneAnalyseurCourant();
        if (NoyauAAutreLecture113Ou149Ou108(pronom)) {
            if (pronom->SansFilsSignificatif(false) && !pronom->EstCoordination()) return false;
            PondereCandidat(70, applique);
        } else if (analyseur != nullptr && (analyseur->DonneDrapeauPhrase() & 1) != 0) {
            PondereCandidat(50, applique);
        } else if (!pronom->EstCoordination() && !EstEnDebutOuPrecedeDeFrontiere(pronom, true)) {
            PondereCandidat(75, applique);
        }
    }
    SArbre* t = verbe->DonneFilsDeFonction(fonction::sujet);
    if (Noyau(t) == nullptr) return AccordPersonnesAvecPronom(verbe, pronom, applique);
    if (!t->DonneNoyau()->EstCategorie(113) || (pronom->DonneGenre() & t->DonneGenre()) == 0) return false;
    const uint16_t tn = t->DonneNombre();
    const uint16_t pw = pronom->DonneNombreOctet();
    if (t->DonnePersonnes() != pronom->DonnePersonnes())
        return EstLexie(t, lexie::on) ? EstLexie882Ou883OuCoordinationAssortie(pronom) : false;
    const bool p883 = p->EstLexie(lexie::nousMeme);
    if (tn == pw) return (!p883 && !p->EstLexie(lexie::vousMeme)) || tn == 2;
    if (p->EstLexie(217) || tn == 3) return true;
    if (p883) {
        if (t->DonnePersonnes() == 1 && (tn & 2) != 0) return true;
        if ((verbe->DonneModes() & 8) != 0 && verbe->DonnePersonnes() == 1) return verbe->DonneNombre() == 2;
    }
    return false;
}

bool NombresIncompatiblesSansExceptions(SArbre* noeud, SArbre* autre, bool lectureAccordee)
{
    const Mot* m = Noyau(noeud);
    const Mot* o = Noyau(autre);
    if (m == nullptr || o == nullptr) return false;
    if (m->MotAssocieATrait105A112Ou58()) return false;
    const uint16_t nombre = noeud->DonneNombre();
    const uint16_t nombreAutre = autre->DonneNombre();
    if ((o->EstLexie(432) || o->EstLexie(890)) && nombreAutre == 1 && nombre == 2 && !noeud->EstNombreVariable())
        return false;
    if (EstNomSemantique1703AvecQuantifieur(noeud, autre)) return false;
    // A number of 0 is unknown and meets any.
    if (nombre == 0 || nombreAutre == 0 || (nombre & nombreAutre) != 0) return false;
    if (!lectureAccordee)
        return noeud->AAutreLectureAvecMemeEtendue(
            [](Mot* lecture, Mot* mot, void*) { return MotNominalDeMemeForme(lecture, mot); }, nullptr);
    uint16_t n = nombreAutre;
    return noeud->AAutreLectureAvecMemeEtendue(
        [](Mot* lecture, Mot* mot, void* a) {
            const uint16_t nombreLecture = lecture->DonneNombre();
            return MotNominalDeMemeForme(lecture, mot) &&
                   (nombreLecture == 0 || (nombreLecture & *static_cast<uint16_t*>(a)) != 0);
        },
        &n);
}

bool EstLexie366Ou1168(SArbre* noeud)
{
    return EstLexie(noeud, lexie::vousSujet) || EstLexie(noeud, lexie::vousMeme);
}

void PrepareRetraitMarque80SiLexie874(SArbre* noeud, SArbre* autre)
{
    const Mot* o = Noyau(autre);
    if (noeud == nullptr || o == nullptr) return;
    if ((o->EstLexie(lexie::non) || o->EstCategorie(21)) && (noeud->DonneMarques() & 0x80) != 0)
        AjouteMarquesARetirer(0x80);
}

bool SujetApresQueDeVerbeFinissantProposition(SArbre* sujet, const Mot* verbe)
{
    return sujet != nullptr && verbe != nullptr && sujet->ChercheMotPrecedent(&MotEstQue, nullptr) != nullptr &&
           verbe->ChercheMotSuivant(&MotFinitProposition, nullptr) != nullptr &&
           verbe->ChercheMotSuivant(&MotNeFinitPasProposition, nullptr) == nullptr;
}
