/*
 * Declares a slide-over animation whose base holds the direction and does the work, and four named
 * classes that differ by that direction alone. A caller gets one from a class's animationPanneau
 * and runs it through the common animation interface.
 */
#pragma once
// The slide-overs: the incoming panel slides over the outgoing one, which
// stays still, in one of four directions.

#include <memory>

#include "controls/QCAnimationDePanneauGlissant.h"

class QCAnimationDePanneauGlissantDessus : public QCAnimationDePanneauxOutils {
public:
    void animerPourRemplacerVue(plat::ui::Vue* ancienne, std::unique_ptr<plat::ui::Vue> nouvelle,
                                QCConteneurDePanneauxGlissants& parent) override;
    const char* sensGlissement() const override { return texteSensGlissement(monSens); }

protected:
    // Protected, so the direction is fixed by a derived class and not chosen by callers.
    explicit QCAnimationDePanneauGlissantDessus(SensGlissement sens) : monSens(sens) {}

private:
    SensGlissement monSens;
};

// Nom becomes the class and Sens is placed after SensGlissement::, so it must be one of that
// enum's names.
#define QC_ANIMATION_DESSUS(Nom, Sens)                                                     \
    class Nom : public QCAnimationDePanneauGlissantDessus {                                \
    public:                                                                                \
        Nom() : QCAnimationDePanneauGlissantDessus(SensGlissement::Sens) {}                \
        static std::unique_ptr<Nom> animationPanneau() { return std::make_unique<Nom>(); } \
    };

QC_ANIMATION_DESSUS(QCAnimationDePanneauGlissantParDessusVersLaGauche, Gauche)
QC_ANIMATION_DESSUS(QCAnimationDePanneauGlissantParDessusVersLaDroite, Droite)
QC_ANIMATION_DESSUS(QCAnimationDePanneauGlissantParDessusVersLeHaut, Haut)
QC_ANIMATION_DESSUS(QCAnimationDePanneauGlissantParDessusVersLeBas, Bas)

#undef QC_ANIMATION_DESSUS
