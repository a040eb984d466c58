// What the translations add to the start: loading the game's and Qt's translations for a
// language (and removing them), against English, which loads nothing; and the main window
// built and shown in each language, its texts looked up as it is made.
//
//   BM_LoadTranslations/English|German|French|Dutch   Translations made and removed
//   BM_WindowBuilt/English|German                      the main window made, shown, deleted
#include "bench/measured_window.h"
#include "ui/translations.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

const char* const Languages[] = {"", "de", "fr", "nl"};
const char* const LanguageNames[] = {"English", "German", "French", "Dutch"};

QStringList UiLanguages(int language) {
    return language == 0 ? QStringList() : QStringList{QLatin1String(Languages[language])};
}

void BM_LoadTranslations(benchmark::State& state) {
    const QStringList languages = UiLanguages(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const Translations translations(languages);
        benchmark::DoNotOptimize(translations.Language());
    }
    state.SetLabel(LanguageNames[state.range(0)]);
}
BENCHMARK(BM_LoadTranslations)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void BM_WindowBuilt(benchmark::State& state) {
    const Translations translations(UiLanguages(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        MeasuredWindow measured;
        benchmark::DoNotOptimize(&measured.window);
    }
    state.SetLabel(LanguageNames[state.range(0)]);
}
BENCHMARK(BM_WindowBuilt)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[]) {
    const MeasuringEnvironment environment;
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
