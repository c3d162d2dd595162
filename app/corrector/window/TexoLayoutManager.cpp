#include "app/corrector/window/TexoLayoutManager.h"

#include "app/corrector/window/TexoCorrTextView.h"

void TexoLayoutManager::DessineSoulignes(plat::ui::ContexteDessin&, const TexoCorrTextView&,
                                         const plat::ui::Rect&) const
{}
