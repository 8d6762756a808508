#pragma once
// Function pages as the documentation lays them out: the description, the cell that ends with
// ">参数表</td>", then the parameters.
#include <string>

#include "unit/search/search_world.h"

namespace velmora::search::testing {

inline Page FunctionPage(const std::string& name, const std::string& description,
                         const std::string& parameters) {
  return {name, "<html><table><tr><td>" + description + "</td></tr><tr><td>参数表</td></tr>" +
                    parameters + "</table></html>"};
}

}  // namespace velmora::search::testing
