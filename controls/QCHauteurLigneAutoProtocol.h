#pragma once
// What the auto-height table and outline views share: their first column,
// their proxy (made with the view, released with it) and the messages of
// the protocol, forwarded to the proxy.
#include <memory>

#include "controls/HauteurLigneAutoViewProxy.h"
#include "controls/QCHauteurLigneAutoTableColumn.h"
#include "platform/ui/Geometrie.h"

template <class VueBase>
class QCHauteurLigneAutoProtocol : public VueBase {
public:
    explicit QCHauteurLigneAutoProtocol(plat::ui::Rect cadre)
        : VueBase(cadre), colonne_(cadre.largeur), proxy(std::make_unique<HauteurLigneAutoViewProxy>(*this, &colonne_))
    {}
    void awakeFromNib() { proxy->awakeFromNib(); }
    void ajusteHauteurAuContenu() { proxy->ajusteHauteurAuContenu(); }
    void setVueEnglobante(plat::ui::Vue* v) { proxy->setVueEnglobante(v); }
    plat::ui::Vue* vueEnglobante() const { return proxy->getVueEnglobante(); }
    void setAjusteAutoHauteurLigne(bool oui) { proxy->setAjusteAutoHauteurLigne(oui); }
    bool ajusteAutoHauteurLigne() const { return proxy->getAjusteAutoHauteurLigne(); }
    QCHauteurLigneAutoTableColumn& colonne() { return colonne_; }
    HauteurLigneAutoViewProxy& proxyHauteur() { return *proxy; }

protected:
    // The view's reload (its rows read again) inside the proxy's.
    template <class F>
    void RechargeAvecProxy(F recharge)
    {
        proxy->metsEstReloadData(true);
        recharge();
        proxy->reloadData();
        proxy->metsEstReloadData(false);
    }

private:
    QCHauteurLigneAutoTableColumn colonne_;
    std::unique_ptr<HauteurLigneAutoViewProxy> proxy;
};
