#include "app/corrector/window/InterfacePanneaux.h"

#include <memory>

#include "app/corrector/window/CorrectionModulateursView.h"
#include "app/corrector/window/PanneauDetailsStandard.h"
#include "app/corrector/window/RechercheLibreView.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/RegistreInterfaces.h"

namespace interface_panneaux {

namespace {

// The panels are as large as the details pane's container.
constexpr plat::ui::Rect kCadre{0, 0, 200, 470};

template <class T>
plat::ui::RegistreInterfaces::Constructeur Panneau()
{
    return [] {
        auto fenetre = std::make_unique<plat::ui::Fenetre>(kCadre);
        T& panneau = fenetre->VueContenu().AjouteNouvelle<T>(kCadre);
        panneau.awakeFromNib();
        return fenetre;
    };
}

template <class T>
void EnregistreUn()
{
    using plat::ui::RegistreInterfaces;
    if (!RegistreInterfaces::Existe(T::preteNomNib())) RegistreInterfaces::Enregistre(T::preteNomNib(), Panneau<T>());
}

}  // namespace

void Enregistre()
{
    EnregistreUn<PanneauDetailsStandard>();
    EnregistreUn<CorrectionModulateursView>();
    EnregistreUn<InspectionRechercheLibreView>();
}

}  // namespace interface_panneaux
