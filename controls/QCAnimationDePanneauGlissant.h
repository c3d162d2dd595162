#pragma once
// The strip slides: the outgoing and the incoming panel move together as one
// strip twice the container's width or height, in one of four directions.
// With no outgoing panel its place in the strip stays empty.

#include <memory>

#include "controls/QCAnimationDePanneauxOutils.h"

enum class SensGlissement { Gauche, Droite, Haut, Bas };

inline const char* texteSensGlissement(SensGlissement s)
{
    switch (s) {
        case SensGlissement::Gauche: return "gauche";
        case SensGlissement::Droite: return "droite";
        case SensGlissement::Haut: return "haut";
        case SensGlissement::Bas: return "bas";
    }
    return "";
}

class QCAnimationDePanneauGlissantBande : public QCAnimationDePanneauxOutils {
public:
    void animerPourRemplacerVue(plat::ui::Vue* ancienne, std::unique_ptr<plat::ui::Vue> nouvelle,
                                QCConteneurDePanneauxGlissants& parent) override;
    const char* sensGlissement() const override { return texteSensGlissement(monSens); }

protected:
    explicit QCAnimationDePanneauGlissantBande(SensGlissement sens) : monSens(sens) {}

private:
    SensGlissement monSens;
};

#define QC_ANIMATION_BANDE(Nom, Sens)                                                      \
    class Nom : public QCAnimationDePanneauGlissantBande {                                 \
    public:                                                                                \
        Nom() : QCAnimationDePanneauGlissantBande(SensGlissement::Sens) {}                 \
        static std::unique_ptr<Nom> animationPanneau() { return std::make_unique<Nom>(); } \
    };

QC_ANIMATION_BANDE(QCAnimationDePanneauGlissantVersLaGauche, Gauche)
QC_ANIMATION_BANDE(QCAnimationDePanneauGlissantVersLaDroite, Droite)
QC_ANIMATION_BANDE(QCAnimationDePanneauGlissantVersLeHaut, Haut)
QC_ANIMATION_BANDE(QCAnimationDePanneauGlissantVersLeBas, Bas)

#undef QC_ANIMATION_BANDE
