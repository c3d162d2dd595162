#pragma once
// The pie chart: slices laid out counter-clockwise from angle 0 in array
// order, a shadow around the pie, labels on the slices, and a selection that
// pulls the selected slice out (and the previous one back) and is announced
// by two notifications.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "controls/QCPointeDeTarte.h"
#include "platform/ui/AnimationMinutee.h"
#include "platform/ui/Minuteur.h"
#include "platform/ui/Vue.h"

inline constexpr const char* kTarteSelectionWillChange = "QCTarte.selectionWillChange";
inline constexpr const char* kTarteSelectionDidChange = "QCTarte.selectionDidChange";

class QCTarte;

// The information of both notifications ("index", "objet").
struct InfosSelectionTarte {
    std::int64_t index;
    QCTarte* objet;
};

class QCTarte : public plat::ui::Vue {
public:
    explicit QCTarte(plat::ui::Rect cadre = {});
    ~QCTarte() override;

    // Clears slices and selection, without redisplay nor notification.
    void initTarte();
    std::int64_t total() const { return monTotal; }
    const std::vector<std::shared_ptr<QCPointeDeTarte>>& pointes() const { return mesPointes; }
    void ajoutePointe(std::shared_ptr<QCPointeDeTarte> pointe);
    // Nothing when the slice is not in the pie.
    void enlevePointe(const QCPointeDeTarte* pointe);
    // The index must name a slice (checked in debug builds).
    QCPointeDeTarte& pretePointe(std::size_t index) const;
    void setValeur(std::int64_t valeur, std::size_t deLaPointe);

    std::int64_t selectedIndex() const { return maSelection; }
    // Selects (or, for the selected index, a negative one or one out of
    // range, deselects) with the two notifications and the animations.
    void setSelectedIndex(std::int64_t n);

    plat::ui::Point centre() const;
    double rayon() const;
    // The slice under a point of the view; -1 / null when none.
    std::int64_t indexPointeAtLocation(plat::ui::Point p) const;
    QCPointeDeTarte* pointeAtLocation(plat::ui::Point p) const;
    // The angles of each slice (start, end) as drawing and hit test use them.
    std::vector<std::pair<float, float>> angles() const;

    // A click schedules the selection of the slice under it for the next
    // pass of the loop; ignored when the total is 0.
    bool SourisEnfoncee(plat::ui::Point p) override;
    bool mouseDownCanMoveWindow() const { return false; }
    void Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect) override;
    // The tree dump shows the selected index.
    std::string ValeurArbre() const override { return std::to_string(maSelection); }

private:
    void programme(std::function<void()> travail);

    std::vector<std::shared_ptr<QCPointeDeTarte>> mesPointes;
    std::int64_t monTotal = 0;
    std::int64_t maSelection = -1;
    // Work scheduled for the next pass, cancelled with the pie.
    std::vector<plat::ui::Minuteur::Id> mesTravaux;
    std::shared_ptr<bool> monVivant = std::make_shared<bool>(true);
};

// Pulls a slice out (QCTranslationAnimation) or pushes it back
// (QCTranslationInverseAnimation), redrawing the pie at each frame.
class QCTranslationAnimation : public plat::ui::AnimationMinutee {
public:
    explicit QCTranslationAnimation(std::chrono::duration<double> duree, bool inverse = false);
    void setTarte(QCTarte* tarte, std::shared_ptr<bool> vivante);
    void setPointe(std::shared_ptr<QCPointeDeTarte> pointe) { maPointeAnimee = std::move(pointe); }
    void MetsProgression(double p) override;

private:
    bool monInverse;
    QCTarte* maTarte = nullptr;
    std::shared_ptr<bool> maTarteVivante;
    std::shared_ptr<QCPointeDeTarte> maPointeAnimee;
};

class QCTranslationInverseAnimation : public QCTranslationAnimation {
public:
    explicit QCTranslationInverseAnimation(std::chrono::duration<double> duree) : QCTranslationAnimation(duree, true) {}
};
