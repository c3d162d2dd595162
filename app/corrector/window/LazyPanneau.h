#pragma once
// The holder of one details panel: it builds the panel from its class's
// interface file the first time it is asked for, then always lends the same
// instance. While the panel is not shown the holder keeps its view.

#include <cstdint>
#include <memory>
#include <string>

class CtrlCorrecteur;
class FenCorrecteurCocoa;
class PanneauDetails;
class QCNibHelper;

namespace plat::ui {
class Vue;
}

// A panel class: its name and the function that names its interface file
// (none for a class that has no file).
struct ClassePanneau {
    std::string nom;
    const char* (*preteNomNib)() = nullptr;

    template <class T>
    static ClassePanneau De(std::string nom)
    {
        return {std::move(nom), &T::preteNomNib};
    }
    static ClassePanneau SansNib(std::string nom) { return {std::move(nom), nullptr}; }
};

class LazyPanneau {
public:
    static std::unique_ptr<LazyPanneau> initAvecClassePanneau(ClassePanneau classe);
    ~LazyPanneau();
    LazyPanneau(const LazyPanneau&) = delete;
    LazyPanneau& operator=(const LazyPanneau&) = delete;

    // The panel, built on the first call with the window's controller, its
    // window controller and the prism; later calls ignore their arguments.
    // Null, with a log line at every call, for a class without an interface
    // file or a file that gives no panel.
    PanneauDetails* preteInstancePanneauAvecCtrlCorrecteur(CtrlCorrecteur* ctrl, FenCorrecteurCocoa* fen,
                                                           std::uint16_t prisme);
    PanneauDetails* instancePanneau() const { return monInstancePanneau; }
    const ClassePanneau& classePanneau() const { return maClassePanneau; }

    // The panel's view given to be shown (null when it is out already), and
    // given back once replaced.
    std::unique_ptr<plat::ui::Vue> prendsVue();
    void rendsVue(std::unique_ptr<plat::ui::Vue> vue);

private:
    explicit LazyPanneau(ClassePanneau classe);

    ClassePanneau maClassePanneau;
    std::unique_ptr<QCNibHelper> monNib;
    PanneauDetails* monInstancePanneau = nullptr;
    std::unique_ptr<plat::ui::Vue> maVueTenue;
};
