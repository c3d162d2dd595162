// The rules keyed by function that settle a word which must not vary where
// it stands and tell the disagreement: an adjective used as an adverb, a
// verb used as an auxiliary, the plural a word implies or takes when
// modified, the neutral word of a fixed expression, the determiner of a city
// name, the verb under an implied impersonal «il», the apposed word, the
// reciprocal construction, and the words that simply take another's gender
// or number.

#include <cstdint>

#include "engine/diagnostics/LiensDeCadre.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/parse/CheminParcours.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/predicates/accord/ControleurAccord.h"
#include "engine/rules/AccordsEtMessagesPartages.h"
#include "engine/rules/DesaccordSujetVerbe.h"
#include "engine/rules/donnees/InvariablesNeutres.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/contexte/typContexte.h"

using outils_noeud::ATraitSemantique;
using outils_noeud::AvecNoyau;
using outils_noeud::AvecNoyaux;
using outils_noeud::DeClasse;
using outils_noeud::EstCategorie;
using outils_noeud::Fils;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;

namespace {

// The link's entry flag that hands an implied impersonal link on, and the
// function code it is handed on with.
constexpr uint16_t kLienATransmettre = 0x2;
constexpr uint16_t kFonctionTransmise = 8;

// Gender and number are bit sets: 1 is masculine or singular, 2 feminine or plural, 3 both at
// once. The comparison is exact, so a word still open at 3 is not taken as settled and the callers
// go on to impose the masculine singular on it.
bool EstMasculinSingulier(SArbre* n)
{
    return n->DonneGenre() == 1 && n->DonneNombre() == 1;
}

// Imposes both features without telling whether anything changed. A rule that must speak only on a
// change asks EstMasculinSingulier first, or goes through AccordeAuMasculinSingulierSiVariable,
// which reports each change by a flag.
void RendsMasculinSingulier(SArbre* n)
{
    AccordeEnGenre(n, 1, false);
    AccordeEnNombre(n, 1, false);
}

}  // namespace

// Works silently: the dependent takes the gender and no message is raised.
void AccordeGenreAvecGouverneur(const typCadreNoeud* /*lien*/, SArbre* gouverneur, SArbre* dependant, uint8_t /*passe*/)
{
    if (!AvecNoyaux(gouverneur, dependant)) return;
    const uint16_t genre = gouverneur->DonneGenre();
    // An open (or unknown) gender gives nothing to take.
    if (genre == 1 || genre == 2) AccordeEnGenre(dependant, static_cast<uint8_t>(genre), false);
}

// Raises its message for each dependent that has a nucleus, even one already masculine singular;
// the rule that follows for auxiliaries stays silent in that case. The agreement comes first, so
// the message is composed from the settled word.
void VerifieAdjectifAdverbialInvariable(const typCadreNoeud* /*lien*/, SArbre* /*gouverneur*/, SArbre* dependant,
                                        uint8_t /*passe*/)
{
    if (!AvecNoyau(dependant)) return;
    RendsMasculinSingulier(dependant);
    typContexte c;
    ComposeAdjectifAdverbialInvariable(c, dependant);
    SignaleAvecValeurs(dependant, kAdjectifAdverbialInvariable, c);
}

void VerifieAuxiliaireInvariable(const typCadreNoeud* /*lien*/, SArbre* /*gouverneur*/, SArbre* dependant,
                                 uint8_t /*passe*/)
{
    if (!AvecNoyau(dependant) || EstMasculinSingulier(dependant)) return;
    RendsMasculinSingulier(dependant);
    typContexte c;
    ComposeAuxiliaireInvariable(c, dependant);
    SignaleAvecValeurs(dependant, kAuxiliaireInvariable, c);
}

// The governor is the word corrected and reported here; the dependent plays no part. Its number is
// not looked at beforehand, so a governor already plural is reported as well.
void VerifiePlurielAvantNomPluriel(const typCadreNoeud* /*lien*/, SArbre* gouverneur, SArbre* /*dependant*/,
                                   uint8_t /*passe*/)
{
    if (!AvecNoyau(gouverneur)) return;
    AccordeEnNombre(gouverneur, 2, false);
    typContexte c;
    ComposePlurielAvantNomPluriel(c, gouverneur);
    SignaleAvecValeurs(gouverneur, kPlurielAvantNomPluriel, c);
}

// Only a governor that is exactly singular is concerned: one at 3 can already be read as plural
// and is left open.
void VerifiePlurielModifiePar(const typCadreNoeud* /*lien*/, SArbre* gouverneur, SArbre* dependant, uint8_t /*passe*/)
{
    if (!AvecNoyaux(gouverneur, dependant) || gouverneur->DonneNombre() != 1) return;
    typContexte c;
    // Composed and reported before the plural is imposed, so both calls still see the governor in
    // the singular; moving the agreement up would change what they read.
    ComposePlurielModifiePar(c, gouverneur, dependant);
    SignaleAvecValeurs(gouverneur, kPlurielModifiePar, c);
    AccordeEnNombre(gouverneur, 2, false);
}

void VerifieDeterminantNomDeVille(const typCadreNoeud* /*lien*/, SArbre* gouverneur, SArbre* dependant, uint8_t passe)
{
    if (!AvecNoyaux(gouverneur, dependant)) return;
    // A governor open in gender is settled as masculine before anything else, even when the rule
    // then stops for want of a determiner.
    if (gouverneur->DonneGenre() == 3) AccordeEnGenre(gouverneur, 1, true);
    SArbre* determinant = FilsGauche(gouverneur, fonction::determinant);
    // On pass 0 a governor without a determiner ends the rule. On a later pass the dependent is
    // still made invariable, but the capital below is asked only when there is a determiner.
    if (determinant == nullptr && passe == 0) return;
    bool genreChange = false;
    bool nombreChange = false;
    AccordeAuMasculinSingulierSiVariable(dependant, genreChange, nombreChange);
    if (genreChange || nombreChange) {
        typContexte c;
        ComposeDeterminantNomDeVille(c, dependant);
        SignaleAvecValeurs(dependant, kDeterminantNomDeVille, c);
    }
    Mot* mot = dependant->DonneNoyau();
    if (determinant == nullptr || mot->AMajusculeInitiale()) return;
    // The capital is put on the word itself before the message is composed. A later call on the
    // same word then stops at the test above and does not report it twice.
    mot->MetsMajusculeInitiale(true);
    typContexte c;
    ComposeMajusculeEliteDeVille(c, dependant, gouverneur);
    SignaleAvecValeurs(dependant, kMajusculeEliteDeVille, c);
}

void VerifieNeutrePourImpersonnelle(const typCadreNoeud* /*lien*/, SArbre* /*gouverneur*/, SArbre* dependant,
                                    uint8_t /*passe*/)
{
    if (!AvecNoyau(dependant)) return;
    // Category 366 chooses the message and also decides whether the attribute is looked at further
    // down.
    const bool devantImpersonnelle = dependant->DonneCategorie() == 366;
    bool genreChange = false;
    bool nombreChange = false;
    AccordeAuMasculinSingulierSiVariable(dependant, genreChange, nombreChange);
    if (genreChange || nombreChange) {
        typContexte c;
        if (devantImpersonnelle) {
            ComposeNeutreDevantImpersonnelle(c, dependant);
            SignaleAvecValeurs(dependant, kNeutreDevantImpersonnelle, c);
        } else {
            ComposeNeutreSansReferent(c, dependant, dependant);
            SignaleAvecValeurs(dependant, kNeutreSansReferent, c);
        }
    }
    // Reached whether or not the dependent had to change: its attribute may disagree although the
    // dependent itself is already neutral.
    if (!devantImpersonnelle) return;
    SArbre* attribut = FilsDroit(dependant, 277);
    if (!AvecNoyau(attribut)) return;
    // The two flags served for the dependent. They are cleared so that a change made there cannot
    // be taken for one of the attribute.
    genreChange = false;
    nombreChange = false;
    AccordeAuMasculinSingulierSiVariable(attribut, genreChange, nombreChange);
    if (!genreChange && !nombreChange) return;
    typContexte c;
    ComposeInvariableCommeIlAEteImpersonnel(c, attribut, attribut);
    SignaleAvecValeurs(attribut, kInvariableCommeIlAEteImpersonnel, c);
}

void VerifieIlImpersonnelSousEntendu(const typCadreNoeud* lien, SArbre* gouverneur, SArbre* dependant,
                                     uint8_t /*passe*/)
{
    if (lien != nullptr && (lien->mesDrapeaux & kLienATransmettre) != 0) {
        // Handed to the receiver attached to the governor; a governor
        // without one lets the link go.
        if (dependant == nullptr || gouverneur == nullptr) return;
        // The frame only describes the link; LiensDeCadre gives back the link itself, whose parent
        // link goes with the dependent to its new receiver.
        const LiensDeCadre liens(lien);
        dependant->TransmetLien(gouverneur, kFonctionTransmise, liens.DonneLien()->monLienParent);
        return;
    }
    if (!AvecNoyau(gouverneur) || !EstVerbeLexie1042Ou1089ConditionnelOuIndicatif(gouverneur) ||
        Fils(gouverneur, fonction::sujet) != nullptr)
        return;
    // The node that bears person and number can be another than the governor, so the tests and
    // corrections below go to it, while the message is composed from the governor.
    SArbre* verbe = gouverneur->DonneNoeudVerbal();
    if (!AvecNoyau(verbe)) return;
    // Persons are bits as well, 4 being the third. A verb that is exactly third person singular
    // already suits an implied «il».
    if (verbe->DonnePersonnes() == 4 && verbe->DonneNombre() == 1) return;
    // The kind of disagreement must be read before the two corrections below, which remove it.
    const uint8_t type = DonneTypeDesaccordPersonneNombre(verbe, 4, 1);
    verbe->ImposePersonne(4);
    AccordeEnNombre(verbe, 1, false);
    // A local copy, because the type and the number of the detection depend on the case; the
    // shared constant keeps its values.
    ValeursDetection v = kIlImpersonnelSousEntendu;
    v.type = type;
    // Type 55 takes number 27, type 62 takes 43, and another type takes 70.
    v.numero = type == 55 ? 27 : type == 62 ? 43 : 70;
    typContexte c;
    ComposeIlImpersonnelSousEntendu(c, gouverneur, gouverneur);
    SignaleAvecValeurs(verbe, v, c);
}

// The model is the governor's child of function 235, not the governor. Once that child is found,
// the message follows whether or not the dependent had to change.
void AccordeAvecFonction235(const typCadreNoeud* /*lien*/, SArbre* gouverneur, SArbre* dependant, uint8_t /*passe*/)
{
    if (!AvecNoyau(dependant)) return;
    SArbre* complement = Fils(gouverneur, 235);
    if (!AvecNoyau(complement)) return;
    const uint16_t genre = complement->DonneGenre();
    const uint16_t nombre = complement->DonneNombre();
    // Only a known feature is given on.
    if (genre >= 1 && genre <= 3) AccordeEnGenre(dependant, static_cast<uint8_t>(genre), false);
    // Here 3 is handed on too, whereas AccordeGenreAvecGouverneur gives nothing on for an open
    // gender.
    if (nombre >= 1 && nombre <= 3) AccordeEnNombre(dependant, static_cast<uint8_t>(nombre), false);
    typContexte c;
    ComposeMemeNombreQueComplement(c, complement, dependant);
    SignaleAvecValeurs(dependant, kMemeNombreQueComplement, c);
}

// Three cases by number: 1 is left alone, 2 is reported and made singular, and 3 is narrowed to
// the singular without a message, since the word as written can already be singular.
void VerifieSingulierDansExpression(const typCadreNoeud* /*lien*/, SArbre* gouverneur, SArbre* dependant,
                                    uint8_t /*passe*/)
{
    if (!AvecNoyaux(gouverneur, dependant)) return;
    const uint16_t nombre = dependant->DonneNombre();
    if ((nombre & 2) == 0) return;
    if (nombre == 2) {
        typContexte c;
        ComposeSingulierDansExpression(c, dependant, gouverneur, dependant);
        SignaleAvecValeurs(dependant, kSingulierDansExpression, c);
    }
    AccordeEnNombre(dependant, 1, false);
}

void AccordeGouverneurAuPluriel(const typCadreNoeud* /*lien*/, SArbre* gouverneur, SArbre* /*dependant*/,
                                uint8_t /*passe*/)
{
    if (!AvecNoyau(gouverneur) || !DeClasse(gouverneur, 583)) return;
    // Words that mean one, or that are singular determiners of trait 1064, would be falsified by a
    // plural and keep their number. The others are changed without a message.
    if (NoyauEstLexie1137OuValeurUn(gouverneur) || EstDeterminantATrait1064Singulier(gouverneur)) return;
    AccordeEnNombre(gouverneur, 2, false);
}

void VerifieNombreApposition(const typCadreNoeud* /*lien*/, SArbre* gouverneur, SArbre* dependant, uint8_t /*passe*/)
{
    if (!AvecNoyaux(gouverneur, dependant)) return;
    const uint16_t nombre = dependant->DonneNombre();
    if ((nombre & 2) == 0) return;
    // With a singular governor, an apposed word at 2 is reported and becomes 1, while one at 3
    // becomes 1 silently.
    if (gouverneur->DonneNombre() == 1) {
        if (nombre == 2) {
            typContexte c;
            ComposeAppositionSinguliere(c, dependant, gouverneur);
            SignaleAvecValeurs(dependant, kAppositionSinguliere, c);
        }
        AccordeEnNombre(dependant, 1, false);
        return;
    }
    // The governor may be plural here. A plural dependent is then only commented on, for a
    // governor of semantic trait 1664, and keeps its number.
    if (!ATraitSemantique(gouverneur, 1664) || nombre != 2) return;
    typContexte c;
    ComposeAppositionPlurielAdmis(c, dependant);
    SignaleAvecValeurs(dependant, kAppositionPlurielAdmis, c);
}

// Only finds the two words to compare, the governor's child of function 263 and the dependent;
// agreement and message are left to VerifieAccordReciproque, which also receives the link.
void VerifieReciprocite(const typCadreNoeud* lien, SArbre* gouverneur, SArbre* dependant, uint8_t /*passe*/)
{
    SArbre* pronom = Fils(gouverneur, 263);
    if (pronom != nullptr && dependant != nullptr) VerifieAccordReciproque(pronom, dependant, lien);
}

void VerifieNeutreInvariable(const typCadreNoeud* /*lien*/, SArbre* gouverneur, SArbre* dependant, uint8_t passe)
{
    if (!AvecNoyaux(gouverneur, dependant)) return;
    // A right child of function 25 exempts the governor on each pass, but a noun governor is
    // exempt on pass 0 only and is examined on the later ones.
    if (FilsDroit(gouverneur, 25) != nullptr || (passe == 0 && EstCategorie(gouverneur, 45))) return;
    if (EstMasculinSingulier(dependant)) return;
    RendsMasculinSingulier(dependant);
    typContexte c;
    ComposeNeutreInvariable(c, dependant);
    SignaleAvecValeurs(dependant, kNeutreInvariable, c);
}

void VerifieInvariableDevantNomSansDeterminant(const typCadreNoeud* lien, SArbre* gouverneur, SArbre* dependant,
                                               uint8_t /*passe*/)
{
    if (!AvecNoyaux(gouverneur, dependant)) return;
    const uint16_t genre = dependant->DonneGenre();
    const uint16_t nombre = dependant->DonneNombre();
    // Neither plainly feminine nor plainly plural: the form can be the invariable one. Gender 3
    // and number 3 become gender 3 and number 1, without a message.
    if (genre != 2 && nombre != 2) {
        AccordeEnNombre(dependant, 1, false);
        return;
    }
    // First case: the governor stands before the dependent and has, on its right, a direct object
    // that is a noun without determiner. The dependent is then invariable, whatever the subject
    // is.
    SArbre* objet = FilsDroit(gouverneur, fonction::objetDirect);
    if (SArbre::Precede(gouverneur, dependant) && AvecNoyau(objet) && !objet->ADeterminant() &&
        EstCategorie(objet, 45)) {
        RendsMasculinSingulier(dependant);
        typContexte c;
        ComposeInvariableDevantNomSansDeterminant(c, dependant);
        SignaleAvecValeurs(dependant, kInvariableDevantNomSansDeterminant, c);
        return;
    }
    // Second case: the word may agree with the subject instead, which is looked for by climbing
    // from the link. Without a subject, or with a verb as subject, there is nothing to compare.
    const CheminParcours chemin(lien);
    SArbre* sujet = DonneSujetDuLien(chemin.DonneMaillon());
    if (!AvecNoyau(sujet) || sujet->EstVerbe()) return;
    // One shared bit in each feature is agreement enough. A feminine plural dependent (2, 2) suits
    // a subject at (3, 2); against one at (1, 2) the genders share nothing, 2 & 1 being 0, and the
    // word is made masculine singular.
    if ((genre & sujet->DonneGenre()) != 0 && (sujet->DonneNombre() & nombre) != 0) return;
    RendsMasculinSingulier(dependant);
    typContexte c;
    ComposeAccordAuChoixInvariable(c, dependant, sujet);
    SignaleAvecValeurs(dependant, kAccordAuChoixInvariable, c);
}
