// The loading bar counts the code and the packed assets together and fills as they arrive.
export default async function loadingBar(app) {
  await app.waitFor('_currentViewName SelectModeView');
  // Watched from the next page's start, before the app's code runs.
  await app.restart({ watch: ['loading-bar'] });
  await app.waitFor('_currentViewName SelectModeView');
  const seen = await app.evaluate(() => ({ widths: window.barWidths, downloads }));
  console.log(`web: the bar went ${seen.widths.map((w) => w.toFixed(0)).join(' ')} (%); ` +
              `counted ${JSON.stringify(seen.downloads)}`);
  for (const [which, counted] of Object.entries(seen.downloads)) {
    if (!(counted.total > 0 && counted.got === counted.total))
      throw new Error(`the bar should have counted all of ${which}: ${JSON.stringify(counted)}`);
  }
  const widths = seen.widths;
  if (widths.length === 0 || widths[widths.length - 1] !== 100)
    throw new Error(`the bar should end full: ${widths}`);
  if (widths.some((w, i) => i > 0 && w < widths[i - 1]))
    throw new Error(`the bar should never go back: ${widths}`);
}
