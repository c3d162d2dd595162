#pragma once
// The analyser's answers to the lexical stage: the calling thread's
// analyser, its chart that receives the readings as leaves, and its search
// for repeated words. Installed by the analyser's start-up; a layer above
// that answers the stage's other questions derives from this class and
// installs its own object instead.

#include "engine/words/ServicesEtapesAnalex.h"

class ServicesEtapesAnalyseur : public ServicesEtapesAnalex {
public:
    void* DonneAnalyseurCourant() override;
    int32_t DonneNbJetonsAnalyseur(void* analyseur) override;
    bool EstEnregistrementAnalyseur(void* analyseur) override;
    void EffaceDrapeauLocal(void* analyseur) override;
    void AjouteFeuille(void* analyseur, Mot* mot) override;
    void ChercheRepetitions(void* analyseur) override;
};

// Installs one process-wide object unless another one is installed (done
// once by Analyseur::Initialise).
void InstalleServicesEtapesAnalyseur();
