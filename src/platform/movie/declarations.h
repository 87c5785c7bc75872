#pragma once

#include <memory>

namespace platform {

class ApplicationDomain;
class ClassDefinition;
class DesignerParameters;
class ManifestParser;
class Movie;
class MovieArchive;
class MovieLoader;
struct MovieManifest;
struct PlacedInstance;

using ApplicationDomainPtr = std::shared_ptr<ApplicationDomain>;
using ClassDefinitionPtr = std::shared_ptr<ClassDefinition>;
using MoviePtr = std::shared_ptr<Movie>;
using MovieLoaderPtr = std::shared_ptr<MovieLoader>;

}  // namespace platform
