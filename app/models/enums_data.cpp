/*
 * Decodes the enums export into its machine type and site location lists.
 */
#include "models/enums_data.h"

#include "core/json_reader.h"

Company Company::fromJson(const QJsonObject& json) {
    const JsonReader read(json, "Company");
    read.validateText("company_id");
    read.validateText("company_name");
    read.validateText("logo");
    return {};
}

EnumsData EnumsData::fromJson(const QJsonObject& json) {
    const JsonReader read(json, "EnumsData");
    // The company block is read only to check its fields; the result is discarded, and EnumsData
    // keeps no company data.
    Company::fromJson(read.objectOr("company"));
    return {
        .machineTypes = read.listOr<MachineType>("machine_types"),
        .siteLocations = read.listOr<SiteLocation>("site_locations"),
    };
}
