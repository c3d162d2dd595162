/*
 * Builds the one record that links the rule conditions' questions to the functions that answer
 * them. The functions live in the included headers, and this code only takes their addresses. Once
 * installed, the record is reached through the wrappers of AdmissionsEnAttente.cpp, which filter
 * the arguments before calling an entry.
 */
#include "engine/rules/admissions/AdmissionsDeLaBase.h"

#include "engine/rules/admissions/AdmissionsEnAttente.h"
#include "engine/rules/admissions/AdverbeAdmis.h"
#include "engine/rules/admissions/AnalyseurFavorable.h"
#include "engine/rules/admissions/AppelEnDebut.h"
#include "engine/rules/admissions/ApresMotDuDebut.h"
#include "engine/rules/admissions/ComplementCoordonneQualifiant.h"
#include "engine/rules/admissions/ComplementDeExclu.h"
#include "engine/rules/admissions/ComplementParticipe.h"
#include "engine/rules/admissions/ComplementQualifie.h"
#include "engine/rules/admissions/GenreContraireExclu.h"
#include "engine/rules/admissions/GenreDiffereAdmis.h"
#include "engine/rules/admissions/GroupeInterpelle.h"
#include "engine/rules/admissions/GroupeIntroduitDeTemps.h"
#include "engine/rules/admissions/HeureOuGroupeDetermine.h"
#include "engine/rules/admissions/ImperatifAdmis.h"
#include "engine/rules/admissions/InfinitifApresParticipe.h"
#include "engine/rules/admissions/LecturesConcurrentes.h"
#include "engine/rules/admissions/RepriseMiseEnEvidence.h"
#include "engine/rules/admissions/SujetInverse.h"
#include "engine/rules/admissions/SujetReelAdmis.h"
#include "engine/rules/admissions/VerbesEnPhrase.h"

const AdmissionsEnAttente* DonneAdmissionsDeLaBase()
{
    // Filled once, at the first call, and kept until the program ends. This lifetime matters
    // because the installer stores the pointer and does not copy the record.
    static const AdmissionsEnAttente admissions = [] {
        // The braces set every entry to null, so an entry not assigned below reads as not
        // installed instead of holding an undefined address.
        AdmissionsEnAttente a{};
        a.estPronomRepriseDe = &PronomReprendElementDetache;
        a.motSansAutreLectureCompatible = &MotSansLectureConcurrente;
        a.motEstNomSansAutreLectureCompatible = &NomSansLectureConcurrente;
        a.motEstPreposition6Ou5Admise = &PrepositionSansLectureConcurrente;
        a.verbeEnBordDePhrase = &EstVerbeAuBordDeLaPhrase;
        a.verbeConstruitAvecSujetPluriel = &EstVerbeASujetPluriel;
        a.verbeParticipeConcordant = &EstParticipeAccordeAuSujet;
        a.motAdmetSujetNonExprime = &MotEstSujetInverse;
        a.verbeImperatifAdmis = &AdmetFormeVerbaleAupres;
        a.verbeAdmetSujetReel = &VerbeAttendSonSujetReel;
        a.heureOuNominalDetermine = &EstHeureOuGroupeDetermine;
        // True means excluded here. Without this entry the wrapper would answer true for each pair
        // that passes its filters, as it would for genreDeterminantContraire below.
        a.exclutComplement407 = &ComplementDeLaisseAuMotProche;
        a.etatAnalyseurFavorable = &AnalyseurEnEtatFavorable;
        a.genreDiffereAdmisPourNom = &NomLuDansLesDeuxGenres;
        a.motEstAdverbeAdmis = &AdverbeLuSansFaute;
        a.precedeDeMotEnDebut = &EstApresMotDuDebut;
        a.complementParticipeDeSingulier = &PrepositionApresParticipeDuNom;
        a.admetApostropheSelonDeterminant = &GroupeInterpelleSelonDeterminant;
        a.genreDeterminantContraire = &GenreDuComplementContraire;
        a.donneComplementRepris = &TrouveComplementQualifie;
        a.pondereComplementCirconstanciel = &AdmetComplementCoordonneAuQualifiant;
        a.estGroupeIntroduitSeconde = &EstGroupeIntroduitDeTemps;
        a.autreEnDebutAvantNomPropre = &AutreOuvreLaPhraseAvantNomPropre;
        a.noyauAAutreLectureCompatible = &NoyauALectureConcurrente;
        // Also an exclusion, but its wrapper answers false without an entry, so removing this line
        // would exclude nothing.
        a.exclutComplementApresParticipe = &InfinitifLaisseAuParticipeProche;
        return a;
    }();
    return &admissions;
}
