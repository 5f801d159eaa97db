#include "profiles/catalogue.h"

#include "app/app.h"

namespace q::profiles {

void prepareCatalogue(app::App& app) { app.ctx.catalogueLoaded = true; }

void saveIfChanged(app::App&) {}

}  // namespace q::profiles
