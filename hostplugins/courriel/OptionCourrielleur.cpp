/*
 * Turns an intervention code into a French label for the journal; the labels are string literals,
 * so the pointer stays valid, the caller frees nothing, and no code gives a null pointer.
 */
#include "hostplugins/courriel/OptionCourrielleur.h"

const char* OptionCourrielleur::NomSorteIntervention(int sorte)
{
    switch (sorte) {
        case eAucuneIntervention: return "aucune intervention";
        case eAfficheFeuilletPieceJointe: return "affiche feuillet (p.j. manquante)";
        case eAnnuleEnvoiEtLanceElvorin: return "annule envoi et lance Elvorin";
        case eTexteModifieApresCorrection: return "texte modifié après correction";
        case eLangueNonTraitee: return "langue non traitée";
        case eAucuneInterventionAvecAlerte: return "aucune intervention (avec alerte éphémère)";
        case eElvorinIntrouvable: return "Elvorin introuvable";
        default: return "code inconnu";
    }
}
