// The figure for worksheets from the page, printed on white paper fitted
// to the page through the browser's own printing.

// Prints the SVG picture alone, as large as the page takes it; the page's
// own content is hidden from the printer meanwhile (worksheet_print.css).
export function PrintSvg(window, svg) {
  const document = window.document;
  const sheet = document.createElement('div');
  sheet.className = 'printed-figure';
  sheet.innerHTML = svg.replace(/^<\?xml[^>]*>\s*/, '');
  const picture = sheet.querySelector('svg');
  // The page turned to the picture's longer side, as the desktop prints.
  const across = Number(picture.getAttribute('width')) > Number(picture.getAttribute('height'));
  const page = document.createElement('style');
  page.textContent = `@page { size: A4 ${across ? 'landscape' : 'portrait'}; }`;
  sheet.append(page);
  // The viewBox keeps the proportions; the page decides the size.
  picture.removeAttribute('width');
  picture.removeAttribute('height');
  document.body.append(sheet);
  document.body.classList.add('printing-figure');
  const done = () => {
    document.body.classList.remove('printing-figure');
    sheet.remove();
    window.removeEventListener('afterprint', done);
  };
  window.addEventListener('afterprint', done);
  window.print();
}
