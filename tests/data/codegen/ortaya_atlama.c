---- Diyagram ---- */

int main(void) {
    double a = NAN;
    double w = NAN;
    (void)a; (void)w;  /* yalnız yazılanlar da kullanılmış sayılsın */
    ov_girdi_oku("a", 1);  /* 1: a */
    a = ov_girdi(1, 0);
    w = 0;  /* 2: w=0 */
    /* bu bölümün bağlantıları iç içe bir yapı kurmuyor: etiketler ve goto */
    if (ov_deger(3, a) > 1) {  /* 3: a>1 */
        goto s5;
    }
    goto s4;
s5:;
    printf("%s\n", ov_metin(w));  /* 5: w */
    w = ov_deger(6, ov_y15(w + 1));  /* 6: w=w+1 */
s4:;
    if (ov_deger(4, w) < 2) {  /* 4: w<2 */
        goto s5;
    }
    printf("son, %s\n", ov_metin(w));  /* 8: 'son',w */
    return 0;
}
