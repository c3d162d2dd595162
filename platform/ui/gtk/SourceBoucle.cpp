#include "platform/ui/gtk/SourceBoucle.h"

#include <climits>
#include <vector>

namespace plat::ui::gtk {

// What both sources share: the loop, and since when it has had work that
// neither served (0: none waiting).
struct ServiceBoucle {
    Boucle* boucle;
    gint64 enAttenteDepuis = 0;
};

namespace {

using Service = ServiceBoucle;

struct SourceG {
    GSource base;
    Service* service;
    std::vector<GPollFD>* descripteurs;
};

// Work left waiting longer than this is served by the watch.
constexpr gint64 kAttenteAuPlusUs = 50'000;

// The descriptors GLib polls follow the loop's.
void MetsAJourDescripteurs(SourceG* s)
{
    const std::vector<pollfd> voulus = s->service->boucle->Descripteurs();
    auto& tenus = *s->descripteurs;
    bool memes = voulus.size() == tenus.size();
    for (size_t i = 0; memes && i < voulus.size(); ++i)
        memes = tenus[i].fd == voulus[i].fd && tenus[i].events == static_cast<gushort>(voulus[i].events);
    if (memes) return;
    for (GPollFD& fd : tenus) g_source_remove_poll(&s->base, &fd);
    // The vector is sized before any address is given to GLib.
    tenus.assign(voulus.size(), GPollFD{});
    for (size_t i = 0; i < voulus.size(); ++i) {
        tenus[i].fd = voulus[i].fd;
        tenus[i].events = static_cast<gushort>(voulus[i].events);
        g_source_add_poll(&s->base, &tenus[i]);
    }
}

gint Millisecondes(Horloge::duration d)
{
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(d).count();
    return ms > INT_MAX / 2 ? -1 : static_cast<gint>(ms);
}

bool DescripteurPret(const SourceG* s)
{
    for (const GPollFD& fd : *s->descripteurs)
        if (fd.revents != 0) return true;
    return false;
}

gboolean Prepare(GSource* source, gint* attente)
{
    auto* s = reinterpret_cast<SourceG*>(source);
    MetsAJourDescripteurs(s);
    *attente = Millisecondes(s->service->boucle->Prepare());
    return *attente == 0;
}

gboolean Verifie(GSource* source)
{
    auto* s = reinterpret_cast<SourceG*>(source);
    return DescripteurPret(s) || s->service->boucle->Prepare() == Horloge::duration::zero();
}

gboolean Distribue(GSource* source, GSourceFunc, gpointer)
{
    auto* s = reinterpret_cast<SourceG*>(source);
    s->service->enAttenteDepuis = 0;
    std::vector<pollfd> recus;
    recus.reserve(s->descripteurs->size());
    for (const GPollFD& fd : *s->descripteurs)
        recus.push_back(pollfd{fd.fd, static_cast<short>(fd.events), static_cast<short>(fd.revents)});
    s->service->boucle->Distribue(recus);
    return G_SOURCE_CONTINUE;
}

// The watch: ready once the loop's work has waited kAttenteAuPlusUs
// unserved. It is prepared before the toolkit's drawing, so it notes when
// work (a due timer, posted work, a ready descriptor) is there, and
// sleeps until the loop's next deadline or the end of the wait.
gboolean PrepareVeille(GSource* source, gint* attente)
{
    auto* s = reinterpret_cast<SourceG*>(source);
    MetsAJourDescripteurs(s);
    Service& service = *s->service;
    const Horloge::duration reste = service.boucle->Prepare();
    const gint64 maintenant = g_get_monotonic_time();
    if (reste == Horloge::duration::zero() && service.enAttenteDepuis == 0) service.enAttenteDepuis = maintenant;
    if (service.enAttenteDepuis == 0) {
        *attente = Millisecondes(reste);
        return FALSE;
    }
    const gint64 fin = service.enAttenteDepuis + kAttenteAuPlusUs;
    if (maintenant >= fin) return TRUE;
    *attente = static_cast<gint>((fin - maintenant + 999) / 1000);
    return FALSE;
}

gboolean VerifieVeille(GSource* source)
{
    auto* s = reinterpret_cast<SourceG*>(source);
    Service& service = *s->service;
    const gint64 maintenant = g_get_monotonic_time();
    if (service.enAttenteDepuis == 0 && (DescripteurPret(s) || service.boucle->Prepare() == Horloge::duration::zero()))
        service.enAttenteDepuis = maintenant;
    return service.enAttenteDepuis != 0 && maintenant - service.enAttenteDepuis >= kAttenteAuPlusUs;
}

void Finalise(GSource* source)
{
    auto* s = reinterpret_cast<SourceG*>(source);
    delete s->descripteurs;
    s->descripteurs = nullptr;
}

GSourceFuncs gFonctions = {Prepare, Verifie, Distribue, Finalise, nullptr, nullptr};
GSourceFuncs gFonctionsVeille = {PrepareVeille, VerifieVeille, Distribue, Finalise, nullptr, nullptr};

GSource* NouvelleSource(GSourceFuncs* fonctions, Service* service, const char* nom, gint priorite)
{
    GSource* source = g_source_new(fonctions, sizeof(SourceG));
    auto* s = reinterpret_cast<SourceG*>(source);
    s->service = service;
    s->descripteurs = new std::vector<GPollFD>();
    g_source_set_name(source, nom);
    g_source_set_priority(source, priorite);
    // The loop's runs nest (a posted work or a port's message that runs a
    // modal alert, whose answer and whose loop's work come through this
    // source again): GLib serves a source inside its own dispatch only when
    // it may recurse, and without it the nested run would wait for ever on
    // work only this source delivers.
    g_source_set_can_recurse(source, TRUE);
    g_source_attach(source, nullptr);
    return source;
}

}  // namespace

SourceBoucle::SourceBoucle(Boucle& boucle) : service_(new ServiceBoucle{&boucle})
{
    // At the priority of the toolkit's idle work, below its input, drawing
    // and layout: GLib serves only the most urgent of the ready sources, so
    // a loop that always has work (a long check's results arriving) would
    // otherwise hold back the drawing and the text views' updates, and take
    // each key late.
    source_ = NouvelleSource(&gFonctions, service_, "plat::Boucle", G_PRIORITY_DEFAULT_IDLE);
    // The other way round, a toolkit that always has drawing to do (an
    // animation whose frames take longer than their interval, as a turning
    // spinner under software rendering) never lets GLib reach idle
    // priority, and the loop's work (a page's load, a port's message) would
    // wait as long as it turns. The watch, at the default priority, serves
    // the loop once its work has waited 50 ms: at most one service in 50 ms
    // above the drawing, and nothing at all while the loop is served in
    // time.
    veille_ = NouvelleSource(&gFonctionsVeille, service_, "plat::Boucle (veille)", G_PRIORITY_DEFAULT);
}

SourceBoucle::~SourceBoucle()
{
    for (GSource* source : {veille_, source_}) {
        g_source_destroy(source);
        g_source_unref(source);
    }
    delete service_;
}

Boucle& SourceBoucle::BoucleServie() const
{
    return *service_->boucle;
}

bool PiloteModalGLib::TourneJusqua(Boucle& boucle, const std::function<bool()>& condition, Horloge::duration max)
{
    const auto debut = Horloge::now();
    const auto limite =
        max >= Horloge::duration(std::chrono::hours(24 * 365)) ? Horloge::time_point::max() : debut + max;
    for (;;) {
        if (condition()) return true;
        if (boucle.PrendsArret() || Horloge::now() >= limite) return condition();
        // A wake-up at the limit, so that the iteration never waits past it.
        GSource* reveil = nullptr;
        if (limite != Horloge::time_point::max()) {
            const auto reste = std::chrono::ceil<std::chrono::milliseconds>(limite - Horloge::now()).count();
            reveil = g_timeout_source_new(static_cast<guint>(reste < 0 ? 0 : reste));
            g_source_set_callback(
                reveil, [](gpointer) { return G_SOURCE_REMOVE; }, nullptr, nullptr);
            g_source_attach(reveil, nullptr);
        }
        g_main_context_iteration(nullptr, TRUE);
        if (reveil != nullptr) {
            g_source_destroy(reveil);
            g_source_unref(reveil);
        }
    }
}

void TourneAvecGLib(Boucle& boucle)
{
    while (!boucle.PrendsArret()) g_main_context_iteration(nullptr, TRUE);
}

}  // namespace plat::ui::gtk
