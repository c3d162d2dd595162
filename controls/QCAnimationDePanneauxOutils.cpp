/*
 * Runs the view animation and then swaps the panels for good. The incoming view and the container
 * are kept in two fields from the start of the animation to its end callback, which clears them,
 * empties the container and puts the incoming view back alone.
 */
#include "controls/QCAnimationDePanneauxOutils.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/sys/Journal.h"

using plat::ui::Vue;

namespace {

std::string NomDeClasse(const Vue& v)
{
    const char* brut = typeid(v).name();
    int etat = 0;
    // The demangler allocates its result with malloc, so the name is copied before free; if it
    // fails the raw name is used, and free accepts null.
    char* clair = abi::__cxa_demangle(brut, nullptr, nullptr, &etat);
    std::string nom = etat == 0 && clair != nullptr ? clair : brut;
    std::free(clair);
    return nom;
}

}  // namespace

void QCAnimationDePanneauxOutils::animer(const plat::ui::AnimationDeVues::Description& description, Vue& nouvelleVue,
                                         QCConteneurDePanneauxGlissants& vueParent)
{
    maNouvelleVue = &nouvelleVue;
    maVueParent = &vueParent;
    // The callback captures this, so the animation object must outlive the run.
    plat::ui::AnimationDeVues animation({description}, std::chrono::duration<double>(kDuree),
                                        [this] { animationDidEnd(); });
    animation.MetsBloquante(true);
    animation.Demarre();
}

void QCAnimationDePanneauxOutils::animationDidEnd()
{
    if (maVueParent == nullptr || maNouvelleVue == nullptr) return;
    QCConteneurDePanneauxGlissants& parent = *maVueParent;
    Vue* nouvelle = maNouvelleVue;
    // Cleared before the work, so a second call returns at once.
    maVueParent = nullptr;
    maNouvelleVue = nullptr;
    // Everything goes out (the strip, or the outgoing panel); the container
    // keeps it until the replacement ends.
    std::vector<Vue*> sousVues;
    // Pointers are copied first because removing a view changes the list being walked.
    for (const auto& v : parent.SousVues()) sousVues.push_back(v.get());
    for (Vue* v : sousVues) parent.recueille(v->RetireDeSuperVue());
    std::unique_ptr<Vue> entrante = parent.reprends(nouvelle);
    if (!entrante) return;
    entrante->MetsCadre(parent.Limites());
    Vue& ajoutee = parent.AjouteSousVue(std::move(entrante));
    if (!signalePanneauAffiche(ajoutee)) {
        plat::Journal("controls", "La classe " + NomDeClasse(ajoutee) +
                                      " ne se conforme pas au protocole QCPanneauxGlissants comme elle le devrait.");
    }
}
