#include "engine/predicates/EtapesSelection.h"

#include "engine/predicates/NotationSelection.h"
#include "engine/predicates/mots/CategoriesEtFormes.h"
#include "engine/predicates/mots/DerivesEtRelations.h"
#include "engine/predicates/mots/LecturesDistinctes.h"
#include "engine/predicates/mots/MarquesLectures.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/PredicatsComposites.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"

// The operations of the analyser and of the word under their names here:
// Analex::ElimineLecture is Analex::EcarteLecture; ChercheLectureJumelle is
// Analex::ChercheAutreLectureAvec; Mot::AMarque2 is Mot::AEtatBit2;
// Mot::FinitSegment is Mot::EstEnFinDePhrase; Mot::AugmentePoids is
// Mot::DivisePoidsPourcent; the reading kind is Mot::DonneNiveau.

using namespace selection;

namespace {

// Of a reading and its twin at the token (another reading that the
// relation accepts with the reading as reference), the lighter is set aside
// with code 2; on equal weights the reading itself.
void EcarteJumelleLaPlusLegere(Analex& analex, Mot* mot, Analex::PredicatMot2 relation)
{
    if (mot == nullptr) return;
    Mot* jumelle = analex.ChercheAutreLectureAvec(mot, mot, relation, nullptr, false);
    if (jumelle == nullptr) return;
    analex.EcarteLecture(jumelle->DonnePoids() < mot->DonnePoids() ? jumelle : mot, 2);
}

// A subject pronoun of category 108 (or «il», «elle», «ils», «elles», read
// at 113) before the reading, directly or behind up to `pronoms` personal
// pronouns (each search skipping).
Mot* SujetAvant(const Analex& analex, const Mot* mot, int pronoms)
{
    for (const Mot* m = mot; m != nullptr && pronoms >= 0; --pronoms) {
        if (Mot* s = Precedent<MotEstPronomPersonnel108OuSujetIl113>(analex, m, true)) return s;
        m = Precedent<MotEstPronomPersonnelOuSujetIl113>(analex, m, true);
    }
    return nullptr;
}

// The subject pronoun of the verb, null when none is found.
Mot* SujetDuVerbe(const Analex& analex, const Mot* verbe)
{
    if (Mot* s = Precedent<MotEstPronomPersonnel108OuSujetIl113>(analex, verbe, true)) return s;
    if (const Mot* x = Precedent<MotEstPronomPersonnelOuSujetIl113>(analex, verbe, true))
        if (Mot* s = SujetAvant(analex, x, 1)) return s;
    if (const Mot* y = Precedent<MotEstPrefixe2>(analex, verbe, true))
        if (Mot* s = SujetAvant(analex, y, 1)) return s;
    if ((verbe->DonneModes() & 8) == 0) return nullptr;
    // An imperative: its pronoun after it, directly or behind another one,
    // unless a plain subject pronoun or one of the third person.
    Mot* s = Suivant<MotEstPronomPersonnel108>(analex, verbe, true);
    if (s == nullptr)
        if (const Mot* z = Suivant<MotEstPronomPersonnelOuCategorie108>(analex, verbe, true))
            s = Suivant<MotEstPronomPersonnel108>(analex, z, true);
    if (s == nullptr || MotEstPronomPersonnel108Simple(s) || s->DonnePersonnes() == 4) return nullptr;
    return s;
}

// Whether the reading before the word is category 157 (conjonction de
// coordination).
bool ApresCoordination(const Analex& analex, const Mot* mot)
{
    return Precedent<MotEstConjonctionDeCoordination157>(analex, mot) != nullptr;
}

// The pair of a subject and the pronoun Q before the relative pronoun
// before it, when the subject does not agree with the verb.
bool PaireRelativeAdmise(const Analex& analex, const Mot* sujet, const Mot* q)
{
    if (sujet->EstLexie(365))
        return q->EstLexie(lexie::vousTonique) || q->EstLexie(lexie::vousSujet) || q->EstLexie(lexie::vousMeme) ||
               (MotEstLexie1123Ou1124(q) && ApresCoordination(analex, q));
    if (sujet->EstLexie(lexie::nousClitique))
        return q->EstLexie(lexie::nousTonique) || q->EstLexie(lexie::nousSujet) || q->EstLexie(lexie::nousMeme) ||
               ((q->EstLexie(lexie::moiTonique) || q->EstLexie(838)) && ApresCoordination(analex, q));
    if (sujet->EstLexie(lexie::me)) return q->EstLexie(lexie::moiTonique) || q->EstLexie(lexie::je) || q->EstLexie(838);
    if (sujet->EstLexie(lexie::te)) return q->EstLexie(lexie::tu) || MotEstLexie1123Ou1124(q);
    return false;
}

// Whether the person of the subject fits the verb.
bool SujetAccordeAuVerbe(const Analex& analex, const Mot* sujet, const Mot* verbe)
{
    const uint16_t ps = sujet->DonnePersonnes();
    const uint16_t pv = verbe->DonnePersonnes();
    const uint16_t nombre = verbe->DonneNombre();
    const bool futur = (verbe->DonneTemps() & 4) != 0;
    if (ps == 4 || verbe->DonneModes() == 16 || verbe->DonneModes() == 32) return true;
    if (MotEstLexie249Ou365(sujet)) {
        if (nombre == 2 && (ps == pv || (ps == 1 && pv == 4 && futur))) return true;
        if (nombre == 1 && ps == 2 && pv == 1 && futur) return true;
    } else if ((pv & 4) != 0 || nombre == 1) {
        return true;
    }
    // A subject that a relative clause separates from its antecedent.
    if (sujet->DonneDebut() >= verbe->DonneDebut() || ((nombre & 1) == 0 && pv != 4)) return false;
    const Mot* relatif = Precedent<MotEstPronomRelatif128>(analex, sujet);
    const Mot* q = relatif != nullptr ? Precedent<MotEstPronomPersonnel113_109Ou112>(analex, relatif) : nullptr;
    return q != nullptr && PaireRelativeAdmise(analex, sujet, q);
}

// Whether the verb stands between an opening quote and a closing one.
bool EntreGuillemets(const Analex& analex, const Mot* verbe)
{
    return Precedent<MotEstGuillemetOuvrant>(analex, verbe) != nullptr &&
           Suivant<MotEstGuillemetNonOuvrant>(analex, verbe) != nullptr;
}

// Whether the verb is the only reading around: none before it, none after
// it and no other at its token (skipping).
bool VerbeSeul(const Analex& analex, const Mot* verbe)
{
    return Precedent<ToujoursVraiMot>(analex, verbe, true) == nullptr &&
           Suivant<ToujoursVraiMot>(analex, verbe, true) == nullptr &&
           Autre<ToujoursVraiMot>(analex, verbe, true) == nullptr;
}

}  // namespace

void VerifieLexie916ApresDeterminant(Analex& analex, int32_t position)
{
    Mot* w = Trouve<MotEstLexie916>(analex, position, true);
    if (w == nullptr) return;
    const uint16_t nombre = w->DonneNombre();
    const bool determine =
        (nombre == 1 && Precedent<MotEstDeterminantMasculinSingulierSimple>(analex, w, true) != nullptr) ||
        (nombre == 2 && Precedent<MotEstDeterminantMasculinPlurielSimple>(analex, w, true) != nullptr);
    if (!determine) {
        Ecarte<MotEstLexie916>(analex, w);
        return;
    }
    const bool plein =
        Suivant<MotEstNombre71Sorte1a6>(analex, w, true) != nullptr || (nombre == 1 && w->EstEnFinDePhrase());
    w->MetsPoids(plein ? 128 : 45);
}

void EcarteLecturesEnDouble(Analex& analex, int32_t position)
{
    EcarteJumelleLaPlusLegere(analex, Trouve<MotEstParticipePasse205>(analex, position),
                              &RappelRelatif<&AutreLectureMemeSourceEtCategorie>);
    EcarteJumelleLaPlusLegere(analex, Trouve<MotEstParticipePasse208>(analex, position),
                              &RappelRelatif<&AutreLectureMemeSourceEtCategorie>);
    EcarteJumelleLaPlusLegere(analex, Trouve<MotEstVerbe>(analex, position),
                              &RappelRelatif<&AutreLectureMemeFormeVerbale>);
}

void SelectionneVerbeSuivant(Analex& analex, Mot* avant, bool fort)
{
    if (avant == nullptr) return;
    Mot* verbe = Suivant<EstVerbeOuAuxiliaire>(analex, avant);
    if (verbe != nullptr) {
        if (verbe->EstLexie(1082) || verbe->DonneNiveau() == 3) return;
        if (avant->EstLexie(lexie::se) && !avant->AEtatBit2()) {
            Pondere<MotNEstNiVerbeNiAuxiliaire>(analex, verbe, 85);
            return;
        }
    } else {
        Mot* premier = Suivant<MotEstPronomPersonnelOuSujetIl113>(analex, avant, true);
        if (premier == nullptr) return;
        if (avant->EstLexie(lexie::te) && !avant->AEtatBit2() &&
            (premier->EstLexie(lexie::moiClitique) || premier->EstLexie(lexie::toi) || premier->EstLexie(lexie::lui)))
            return;
        // The verb after at most three personal pronouns («il», «elle»,
        // «ils», «elles» among them, read at 113): the pronouns before the
        // last lose their other readings once the verb is found.
        Mot* dernier = premier;
        verbe = Suivant<EstVerbeOuAuxiliaire>(analex, premier);
        if (verbe == nullptr) {
            Mot* deuxieme = Suivant<MotEstPronomPersonnelOuSujetIl113>(analex, premier, true);
            if (deuxieme == nullptr) return;
            verbe = Suivant<EstVerbeOuAuxiliaire>(analex, deuxieme);
            dernier = deuxieme;
            if (verbe == nullptr) {
                Mot* troisieme = Suivant<MotEstPronomPersonnelOuSujetIl113>(analex, deuxieme, true);
                verbe = Suivant<EstVerbeOuAuxiliaire>(analex, troisieme);
                if (verbe == nullptr) return;
                Ecarte<MotNEstNiPronomPersonnelNiSujetIl113>(analex, deuxieme, fort);
                dernier = troisieme;
            }
            Ecarte<MotNEstNiPronomPersonnelNiSujetIl113>(analex, premier, fort);
        }
        Ecarte<MotNEstNiPronomPersonnelNiSujetIl113>(analex, dernier, fort);
    }
    Ecarte<MotNEstNiVerbeNiAuxiliaire>(analex, verbe, fort);
}

void MarqueVerbeSelonSujet(Analex& analex, Mot* verbe, Analex::PredicatMot test)
{
    if (verbe == nullptr || test == nullptr) return;
    const Mot* sujet = SujetDuVerbe(analex, verbe);
    if (sujet != nullptr && SujetAccordeAuVerbe(analex, sujet, verbe)) {
        if (sujet->DonnePersonnes() != 4 || MotAAutreLectureDistincte(sujet)) return;
        if (verbe->EstLexie(lexie::avoir)) Ecarte<MotEstVerbe151OuParticipe205>(analex, verbe, true);
        // Flags 1 and 4 say that the verb's pronoun of category 108 stands
        // before it (the parse then asks for it among the verb's children):
        // «il», «elle», «ils», «elles» read at 113 are the subject alone.
        if (sujet->EstCategorie(108)) Applique(analex, verbe, test, &MarqueControle5);
        return;
    }
    // No subject, or one whose person does not fit.
    if (Precedent<MotEstLexie319Ou118>(analex, verbe, true) != nullptr) return;
    if (EntreGuillemets(analex, verbe) || VerbeSeul(analex, verbe)) return;
    Applique(analex, verbe, test, &MarqueControle8);
    Ecarte<MotMarque8Et4AvecLectureMemeMode>(analex, verbe);
}

void SelectionneLecturesApresPronom(Mot* pronom, Analex& analex, int32_t position)
{
    if (pronom != nullptr && Suivant<MotEstPronomVerbeOuPrefixeSuiviVerbe>(analex, pronom) == nullptr &&
        Suivant<MotEstLexie200Masculin>(analex, pronom, true) == nullptr) {
        Pondere<ToujoursVraiMot>(analex, pronom, 10);
        Mot* releve = Trouve<MotEstPronomDemonstratif122>(analex, position);
        if (releve == nullptr) releve = Trouve<MotEstLexie117>(analex, position);
        if (releve == nullptr) releve = Trouve<MotEstDeterminant>(analex, position);
        if (releve != nullptr) releve->DivisePoidsPourcent(50);
    }
    Mot* elide = Trouve<MotEstLexie321Marque2AvecAutreLecture>(analex, position, true);
    if (elide == nullptr) return;
    if (Suivant<MotEstLexie200Masculin>(analex, elide, true) == nullptr)
        GardeSeules<MotEstPronomDemonstratif122OuLexie321>(analex, elide);
    else
        Ecarte<MotEstLexie321>(analex, elide);
}
