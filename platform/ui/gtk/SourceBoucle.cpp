#include "platform/ui/gtk/SourceBoucle.h"

#include <climits>
#include <vector>

namespace plat::ui::gtk {

namespace {

struct SourceG {
    GSource base;
    Boucle* boucle;
    std::vector<GPollFD>* descripteurs;
};

// The descriptors GLib polls follow the loop's.
void MetsAJourDescripteurs(SourceG* s)
{
    const std::vector<pollfd> voulus = s->boucle->Descripteurs();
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

gboolean Prepare(GSource* source, gint* attente)
{
    auto* s = reinterpret_cast<SourceG*>(source);
    MetsAJourDescripteurs(s);
    const auto duree = s->boucle->Prepare();
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(duree).count();
    *attente = ms > INT_MAX / 2 ? -1 : static_cast<gint>(ms);
    return ms == 0;
}

gboolean Verifie(GSource* source)
{
    auto* s = reinterpret_cast<SourceG*>(source);
    for (const GPollFD& fd : *s->descripteurs)
        if (fd.revents != 0) return TRUE;
    return s->boucle->Prepare() == Horloge::duration::zero();
}

gboolean Distribue(GSource* source, GSourceFunc, gpointer)
{
    auto* s = reinterpret_cast<SourceG*>(source);
    std::vector<pollfd> recus;
    recus.reserve(s->descripteurs->size());
    for (const GPollFD& fd : *s->descripteurs)
        recus.push_back(pollfd{fd.fd, static_cast<short>(fd.events), static_cast<short>(fd.revents)});
    s->boucle->Distribue(recus);
    return G_SOURCE_CONTINUE;
}

void Finalise(GSource* source)
{
    auto* s = reinterpret_cast<SourceG*>(source);
    delete s->descripteurs;
    s->descripteurs = nullptr;
}

GSourceFuncs gFonctions = {Prepare, Verifie, Distribue, Finalise, nullptr, nullptr};

}  // namespace

SourceBoucle::SourceBoucle(Boucle& boucle)
{
    source_ = g_source_new(&gFonctions, sizeof(SourceG));
    auto* s = reinterpret_cast<SourceG*>(source_);
    s->boucle = &boucle;
    s->descripteurs = new std::vector<GPollFD>();
    g_source_set_name(source_, "plat::Boucle");
    // At the priority of the toolkit's idle work, below its input, drawing
    // and layout: GLib serves only the most urgent of the ready sources, so
    // a loop that always has work (a long check's results arriving) would
    // otherwise hold back the drawing and the text views' updates, and take
    // each key late.
    g_source_set_priority(source_, G_PRIORITY_DEFAULT_IDLE);
    // The loop's runs nest (a posted work or a port's message that runs a
    // modal alert, whose answer and whose loop's work come through this
    // source again): GLib serves a source inside its own dispatch only when
    // it may recurse, and without it the nested run would wait for ever on
    // work only this source delivers.
    g_source_set_can_recurse(source_, TRUE);
    g_source_attach(source_, nullptr);
}

SourceBoucle::~SourceBoucle()
{
    g_source_destroy(source_);
    g_source_unref(source_);
}

Boucle& SourceBoucle::BoucleServie() const
{
    return *reinterpret_cast<SourceG*>(source_)->boucle;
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
