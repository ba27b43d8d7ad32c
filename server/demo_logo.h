#pragma once

#include <QString>

// The demo company's logo, drawn in code: a coffee cup on a round badge, as Base64 PNG.
QString demoLogoBase64();
