/*
 * Addresses the word processor by signature at first, then by the serial number of a known
 * process, so that the activation event reaches that very process.
 */
#include "connectors/wordproc/LienWord.h"

#include "connectors/wordproc/CodesWord.h"

LienWord::LienWord()
{
    UtilAE::CreeAdresseSignature(word::kSignature, monAdresse);
}

void LienWord::MetsProcessus(const ProcessSerialNumber& psn, const UniChaine& nom)
{
    monPSN = psn;
    StAEDescriptor adresse;
    UtilAE::CreeAdresseClient(psn, adresse);
    monAdresse = adresse;
    monNom = nom;
}

void LienWord::MetsAuPremierPlan() const
{
    // The standard activation request of the process.
    UtilAE::EnvoieEvenementSimple(monAdresse, AEDesc(), word::C("actv"), word::C("misc"));
}
