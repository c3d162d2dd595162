/*
 * Checks and reports the set pieces of a letter: opening and closing formulas, dates and parts of
 * an address. The functions first make sure the nodes they use carry a word, correct the tree
 * where a correction is known, then compose a text in a local typContexte and send it with the
 * matching ValeursDetection. Corrections come before the message, so a text built from the node
 * sees its new state. VerifieJourDuMois is the link between two checks: after the day it goes on
 * to the year of the heading date.
 */
#include "engine/rules/FormulesEtAdresses.h"

#include <cstdint>

#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/rules/AccordsEtMessagesPartages.h"
#include "engine/rules/EcritureDesNombres.h"
#include "engine/rules/donnees/DatesHeuresNombres.h"
#include "engine/rules/predicates/MotsAutourDuNoeud.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"
#include "settings/_Reglages.h"

using namespace outils_noeud;

namespace {

// Fixed word 89: the ordinal «1er», in form 75.
constexpr int kMotPremier = 89;
constexpr uint16_t kFormeOrdinal = 75;

// Spreads the fields of one detection record over the call, so that type, number and category stay
// together as defined.
void Signale(SArbre* noeud, const ValeursDetection& v, typContexte& c)
{
    noeud->SignaleDetection(v.type, v.gravite, v.numero, &c, v.categorie, v.drapeaux, v.extra);
}

// A cardinal other than lexeme 1137 whose value is 1.
bool EstCardinalUn(SArbre* noeud)
{
    // The value is read only once the node is known to hold a word and to be a cardinal.
    return AvecNoyau(noeud) && noeud->EstCardinal() && !noeud->DonneNoyau()->EstLexie(lexie::unNombre) &&
           noeud->DonneValeurNombre() == 1;
}

}  // namespace

void SignaleFormuleAppelSurUneLigne(SArbre* noeud)
{
    if (!AvecNoyau(noeud)) return;
    typContexte c;
    ComposeFormuleAppelSurUneLigne(c);
    Signale(noeud, kFormuleAppelSurUneLigne, c);
}

void SignalePremierDuMois(SArbre* noeud)
{
    if (!EstCardinalUn(noeud)) return;
    // Without the fixed reading the detection proposes nothing.
    if (Mot* premier = noeud->DonneNoyau()->RemplaceParMotEternel(kMotPremier, kFormeOrdinal))
        noeud->MetsNoyau(premier);
    typContexte c;
    ComposePremierDuMois(c);
    Signale(noeud, kPremierDuMois, c);
}

void VerifieFormuleSalutation(const typCadreNoeud* /*cadre*/, SArbre* /*gouverneur*/, SArbre* dependant,
                              uint8_t /*octet*/)
{
    if (!AvecNoyau(dependant)) return;
    if (dependant->DonneNombre() == 2) {
        // The node is put in the singular before the text is composed from it. This does not end
        // the check: a plural formula can also get the report on calques below.
        AccordeEnNombre(dependant, 1, false);
        typContexte c;
        ComposeSalutationSinguliere(c, dependant);
        Signale(dependant, kSalutationSinguliere, c);
    }
    const auto& e = DonneReglagesPredicats().expressionsAnglaises;
    if (e.alerterCalques != 0) {
        typContexte c;
        ComposeSalutationCalque(c);
        // The record is copied because its gravity depends on the settings: 2 when calques are to
        // be replaced, 1 when they are only pointed out. With alerterCalques at 0 the replacement
        // setting has no effect.
        ValeursDetection v = kSalutationCalque;
        v.gravite = e.remplacerCalques != 0 ? 2 : 1;
        Signale(dependant, v, c);
    }
}

void VerifiePositionDirectionAdresse(const typCadreNoeud* /*cadre*/, SArbre* /*gouverneur*/, SArbre* dependant,
                                     uint8_t /*octet*/)
{
    if (!AvecNoyau(dependant)) return;
    const Mot* m = dependant->DonneNoyau();
    {
        typContexte c;
        // One boolean picks both the text and the detection record, which must go together. One of
        // the two reports is made for each node with a word; the abbreviation below is a separate,
        // additional one.
        const bool sansMajuscule = !m->AMajusculeInitiale();
        if (sansMajuscule)
            ComposeDirectionApresNumeroSansMajuscule(c);
        else
            ComposeDirectionApresNumero(c);
        Signale(dependant, sansMajuscule ? kDirectionApresNumeroSansMajuscule : kDirectionApresNumero, c);
    }
    if (ecriture_nombres::EstAbregee(dependant)) {
        typContexte c;
        ComposeDirectionAbregee(c, dependant);
        Signale(dependant, kDirectionAbregee, c);
    }
}

void SignaleMotVilleSuperflu(const typCadreNoeud* /*cadre*/, SArbre* gouverneur, SArbre* dependant, uint8_t /*octet*/)
{
    if (!AvecNoyaux(gouverneur, dependant)) return;
    dependant->MarqueMotsSuperflus();
    SArbre* avant = FilsGauche(gouverneur, 227);
    // The governor's left child of function 227 becomes superfluous too, but only when it comes
    // after the dependent; placed before it, it is kept.
    if (avant != nullptr && SArbre::Precede(dependant, avant)) avant->MarqueMotsSuperflus();
    typContexte c;
    ComposeMotVilleSuperflu(c);
    const ValeursDetection& v = kMotVilleSuperflu;
    dependant->SignaleDetectionListe3(v.type, v.gravite, v.numero, &c, v.categorie, v.drapeaux, v.extra);
}

void VerifieAnneeDansDateEnTete(SArbre* noeud, const typCadreNoeud* lien, uint16_t fonctionParent, uint8_t octet)
{
    // A zero octet turns the whole check off, before the node or its links are looked at.
    if (octet == 0 || !AvecNoyau(noeud)) return;
    if (fonctionParent == 0) {
        if (noeud->EstCoordination()) return;
    } else if (fonctionParent == 100) {
        // Under a day of the week that stands at the root.
        if (lien == nullptr || lien->monPrecedent == nullptr || lien->monPrecedent->monPrecedent == nullptr ||
            lien->monPrecedent->monPrecedent->maFonction != 0)
            return;
    } else {
        // A date attached by a function other than 0 or 100 is part of a sentence or another
        // group, not a heading.
        return;
    }
    SArbre* fils = nullptr;
    bool marque = false;
    // From here on each test can only withdraw the remark: unexpected children on the left or
    // right, a list marker, or a year that follows end the check silently.
    if (!noeud->FonctionsFilsGauchesParmi(&fils, &marque, true, fonction::determinant, fonction::quantifieur,
                                          fonction::jourDuMois, 172))
        return;
    if (!noeud->FonctionsFilsDroitsParmi(&fils, &marque, false, 103, 294)) return;
    if (noeud->DonneFonctionPremierDependant() == fonction::marqueDeListe) return;
    if (MotApresSatisfait<&MotEstAnneeOuVirguleAvantAnnee>(noeud) ||
        MotApresSatisfait<&MotEstLexie150_996_928Ou929Participe>(noeud))
        return;
    typContexte c;
    ComposeAnneeEnEntete(c);
    Signale(noeud, kAnneeEnEntete, c);
}

void VerifieJourDuMois(const typCadreNoeud* cadre, SArbre* date, SArbre* jour, uint8_t octet)
{
    if (!AvecNoyaux(date, jour)) return;
    bool genreChange = false;
    bool nombreChange = false;
    AccordeAuMasculinSingulierSiVariable(jour, genreChange, nombreChange);
    // Only a change of number is reported; a change of gender alone is applied to the day without
    // a message.
    if (nombreChange) {
        typContexte c;
        ComposeJourDuMoisNeutre(c, jour);
        Signale(jour, kJourDuMoisNeutre, c);
    }
    // A date with a determiner, such as «le 3 mai», is not examined as a heading, so its missing
    // year raises nothing.
    if (!date->ADeterminant())
        VerifieAnneeDansDateEnTete(date, cadre, ecriture_nombres::FonctionDuGouverneur(cadre), octet);
}
